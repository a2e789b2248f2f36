#pragma once

#include <memory>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_loader.h"
#include "engine/scene/scene_loader.h"
#include "support/probe.h"

namespace test {

/// The fixture content folder (tests/fixtures/content) with its registry, resources, scene
/// loader and an engine over them, as the application wires them.
struct FixtureContent {
  std::filesystem::path dir = std::filesystem::path(TEST_FIXTURES) / "content";
  engine::Registry registry;
  engine::Resources resources{dir, &registry};
  engine::SceneLoader loader{registry, resources, dir};
  std::unique_ptr<engine::Engine> engine;

  explicit FixtureContent(std::vector<std::string> scenes = {"Good", "Prefabbed", "Calls"}) {
    engine::registerEngineComponents(registry);
    engine::addSpriteLoader(resources);
    registerProbe(registry);
    engine::EngineSettings settings;
    settings.game.name = "fixture";
    settings.game.scenes = std::move(scenes);
    engine = std::make_unique<engine::Engine>(std::move(settings), loader, &resources);
    Probe::journal.clear();
  }

  /// Reads and builds a scene into a scene that is never attached; the error when it fails.
  std::string loadError(const std::string& name) {
    std::string error;
    std::unique_ptr<engine::SceneSource::Document> doc = loader.read(name, error);
    if (!doc) return error;
    engine::Scene scene(*engine, name);
    return loader.build(*doc, scene, error) ? std::string() : error;
  }
};

}  // namespace test
