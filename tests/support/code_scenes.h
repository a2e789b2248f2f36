#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/engine.h"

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

  bool build(const Document& document, engine::Scene& scene, std::string&) override {
    builders_.at(static_cast<const Named&>(document).name)(scene);
    return true;
  }

 private:
  struct Named : Document {
    std::string name;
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
