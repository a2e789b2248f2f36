#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/engine_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_source.h"

namespace test {

/// A scene source whose scenes are built by code: each name maps to a function that fills the
/// (not yet live) scene. A name without a builder fails to read, like a missing file.
class CodeScenes : public engine::SceneSource {
 public:
  using Builder = std::function<void(engine::Scene&)>;

  void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

  std::unique_ptr<Document> read(const std::string& name, std::string& error) const override {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
      error = "scenes/" + name + ".scene.json: cannot open the file";
      return nullptr;
    }
    auto doc = std::make_unique<Named>();
    doc->name = name;
    return doc;
  }

  std::unique_ptr<Build> startBuild(const Document& document, engine::Scene& scene, Media,
                                    engine::WorkerPool*) override {
    return std::make_unique<AtOnce>(builders_.at(static_cast<const Named&>(document).name), scene);
  }

 private:
  struct Named : Document {
    std::string name;
  };
  // Runs the scene's builder whole in the first slice.
  struct AtOnce : Build {
    AtOnce(const Builder& fill, engine::Scene& into) : builder(fill), scene(into) {}
    bool resume(std::chrono::steady_clock::time_point) override {
      if (!built) builder(scene);
      built = true;
      return true;
    }
    bool resourcesReady() const override { return true; }
    bool finish(std::string&) override { return true; }
    const Builder& builder;
    engine::Scene& scene;
    bool built = false;
  };
  std::map<std::string, Builder> builders_;
};

/// An engine over code-built scenes, with the given scene list.
inline engine::EngineSettings settingsWithScenes(std::vector<std::string> scenes) {
  engine::EngineSettings settings;
  settings.game.name = "test";
  settings.game.scenes = std::move(scenes);
  return settings;
}

}  // namespace test
