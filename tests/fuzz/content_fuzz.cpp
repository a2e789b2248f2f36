// The content loaders on any bytes: the same input read as game.json and as a scene file (read,
// then built with every engine and game component) never crashes, and a failure says why (the
// log escapes any line break a key from the file brings into it).

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_config_loader.h"
#include "engine/scene/scene_loader.h"
#include "game/game_components.h"
#include "game/localization/localization_table.h"

namespace {

namespace fs = std::filesystem;

// A content folder whose resources and prefabs are the test fixture's; the input becomes its
// game.json and its scene "Fuzz".
struct Content {
  fs::path dir = fs::temp_directory_path() / ("adventure_fuzz_" + std::to_string(::getpid()));
  engine::Registry registry;
  std::unique_ptr<engine::Resources> resources;
  std::unique_ptr<engine::SceneLoader> loader;
  std::unique_ptr<engine::Engine> engine;

  Content() {
    const fs::path fixture = fs::path(TEST_FIXTURES) / "content";
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directory_symlink(fixture / "Resources", dir / "Resources");
    fs::create_directory_symlink(fixture / "prefabs", dir / "prefabs");
    engine::registerEngineComponents(registry);
    registerGameComponents(registry);
    resources = std::make_unique<engine::Resources>(dir, &registry);
    addGameResourceLoaders(*resources);
    loader = std::make_unique<engine::SceneLoader>(registry, *resources, dir);
    engine::EngineSettings settings;
    settings.game.name = "fuzz";
    settings.game.scenes = {"Fuzz"};
    settings.dataFolder = dir / "data";
    engine = std::make_unique<engine::Engine>(std::move(settings), *loader, resources.get());
  }
  ~Content() { fs::remove_all(dir); }
};

void expectReason(const std::string& error) {
  if (error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Content content;
  engine::log::Capture quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::ofstream(content.dir / "game.json", std::ios::binary | std::ios::trunc) << text;
  engine::GameConfig config;
  std::string error;
  if (!engine::loadGameConfig(content.dir, config, error)) expectReason(error);

  std::ofstream(content.dir / "scenes" / "Fuzz.scene.json", std::ios::binary | std::ios::trunc) << text;
  error.clear();
  std::unique_ptr<engine::SceneSource::Document> document = content.loader->read("Fuzz", error);
  if (!document) {
    expectReason(error);
    return 0;
  }
  engine::Scene scene(*content.engine, "Fuzz");
  if (!content.loader->build(*document, scene, error)) expectReason(error);
  return 0;
}
