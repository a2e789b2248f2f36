#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/callback_list.h"
#include "engine/object/game_object.h"
#include "engine/scene/game_config.h"
#include "engine/scene/scene.h"
#include "game/game_content.h"

namespace engine {
class Engine;
class Font;
}  // namespace engine

namespace check {

class CheckReport;

/// One scene of game.json, built by the game's own loader into a scene that never goes live (no
/// lifecycle step runs), so the checks read exactly the objects and fields a play would start from.
struct CheckedScene {
  /// The scene's name in game.json.
  std::string name;
  /// Its file relative to the content folder ("scenes/NAME.scene.json").
  std::string file;
  /// The built scene; null when the file did not load (the loader's line says why).
  std::unique_ptr<engine::Scene> scene;
};

/// Everything the checks read: the game's settings, its registry and resources, and every scene
/// of game.json built once.
class CheckedContent {
 public:
  /// Reads game.json of `dir` and builds every scene, adding to `report` every problem the
  /// loaders meet (a scene that fails to load, a missing or broken picture, sound, font or text
  /// table). Null, with one line in `error`, when the content cannot be read at all.
  static std::unique_ptr<CheckedContent> load(const std::filesystem::path& dir, CheckReport& report,
                                              std::string& error);
  ~CheckedContent();
  CheckedContent(const CheckedContent&) = delete;
  CheckedContent& operator=(const CheckedContent&) = delete;

  /// game.json's settings.
  const engine::GameConfig& game() const { return game_; }
  /// The registry of every type content can name.
  const engine::Registry& registry() const { return wired_->registry(); }
  /// The content's resources (already loaded ones are shared).
  engine::Resources& resources() const { return wired_->resources(); }
  /// Every scene of game.json, in its order; the first is the persistent scene.
  const std::vector<CheckedScene>& scenes() const { return scenes_; }
  /// game.json's default font; null when it names none (an empty font when it failed to load).
  const std::shared_ptr<engine::Font>& font() const { return font_; }
  /// Whether `name` is a scene of game.json.
  bool hasScene(std::string_view name) const;
  /// The scene of that name, or null when it is not in game.json or did not load.
  const CheckedScene* scene(std::string_view name) const;
  /// The file of the resource at `path` relative to the content folder
  /// ("Resources/Dialog/intro.txt"), for problem lines; the path itself when no file has it.
  std::string resourceFile(std::string_view path) const;
  /// The checked scene an object belongs to.
  const CheckedScene& sceneOf(const engine::GameObject& object) const;

 private:
  CheckedContent() = default;

  engine::GameConfig game_;
  std::unique_ptr<GameContent> wired_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<CheckedScene> scenes_;
  std::shared_ptr<engine::Font> font_;
};

/// Where an object stands in its scene file: "objects[2].children[0]". An object built from a
/// prefab is named by its place in the scene with the prefab's entries merged in.
std::string locationOf(const engine::GameObject& object);
/// Where a component stands: "objects[2].components[1]".
std::string locationOf(const engine::Component& component);
/// Where a field of a component stands: "objects[2].components[1].answers".
std::string locationOf(const engine::Component& component, std::string_view field);
/// The object's path inside its scene, as the runner names objects after the scene's name
/// ("Room/Door").
std::string pathOf(const engine::GameObject& object);

/// One scene-set call of a component's callback lists, with its place below the component
/// ("onClick[0]", "entries[1].callbacks[0]").
struct BoundCall {
  const engine::CallbackList::Call* call;
  std::string at;
};

/// Every scene-set call of the component's callback lists, those inside records and lists
/// included, in field order.
std::vector<BoundCall> callsOf(const engine::Registry& registry, const engine::Component& component);

/// The objects the component's callback lists show (calls of `GameObject.SetActive(true)`).
std::vector<const engine::GameObject*> objectsShownBy(const engine::Registry& registry,
                                                      const engine::Component& component);

/// Calls `visit` for every object below `object` and itself, parents before children, in file
/// order.
template <typename Visit>
void forEachObject(const engine::GameObject& object, Visit& visit) {
  visit(object);
  for (size_t i = 0; i < object.childCount(); ++i) forEachObject(*object.child(i), visit);
}

/// Calls `visit` for every object of `scene`, parents before children, in file order.
template <typename Visit>
void forEachObject(const engine::Scene& scene, Visit&& visit) {
  for (const auto& root : scene.roots()) forEachObject(*root, visit);
}

}  // namespace check
