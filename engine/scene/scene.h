#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/game_object.h"

namespace engine {

class Engine;

/// A loaded (or loading) scene: a named list of root objects. A scene is live once the engine has
/// attached it; before that (while a loader fills it) no lifecycle step runs.
class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  bool live() const { return live_; }

  /// Creates an object under `parent` (null: a root of this scene). In a live scene an active
  /// object is active at once; its components wake as they are added.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// The object at a slash-separated path of names from a root ("Room/Door"), or null.
  GameObject* find(std::string_view path) const;

 private:
  friend class Engine;
  friend class GameObject;

  Engine& engine_;
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
