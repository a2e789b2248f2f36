#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/render/png_writer.h"
#include "engine/scene/scene_loader.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kPictures = 50;

// A content folder with an empty persistent scene and a scene "Big": 100 roots of ten objects
// each, every object drawing one of 50 distinct 256 x 256 pictures in turn.
std::filesystem::path writeContent() {
  const auto dir = std::filesystem::temp_directory_path() / "scene_load_bench";
  std::filesystem::create_directories(dir / "scenes");
  std::filesystem::create_directories(dir / "Resources" / "Pictures");
  std::string error;
  for (int p = 0; p < kPictures; ++p) {
    engine::Image image;
    image.width = image.height = 256;
    image.pixels.resize(256 * 256 * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7 + p * 13 + i / 997);
    engine::writePng(image, dir / "Resources" / "Pictures" / (std::to_string(p) + ".png"), error);
  }
  nlohmann::json objects = nlohmann::json::array();
  int drawn = 0;
  auto drawing = [&drawn](const std::string& name) {
    return nlohmann::json{
        {"name", name},
        {"position", {drawn * 0.01, 0, 0}},
        {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Pictures/" + std::to_string(drawn++ % kPictures)}}}}};
  };
  for (int r = 0; r < kObjects / 10; ++r) {
    nlohmann::json root = drawing("Root" + std::to_string(r));
    for (int c = 0; c < 9; ++c) root["children"].push_back(drawing("Child" + std::to_string(c)));
    objects.push_back(root);
  }
  std::ofstream(dir / "scenes" / "Big.scene.json") << nlohmann::json{{"name", "Big"}, {"objects", objects}}.dump();
  std::ofstream(dir / "scenes" / "P.scene.json") << R"({"name": "P", "objects": []})";
  return dir;
}

// A player's window run (argument 1) loading a 1,000-object scene with 50 pictures in the
// background, frames 1 ms apart: the longest frame step from the request until the scene has
// arrived. Argument 0 is the scripted runs' pacing, which finishes the load whole in one step,
// for comparison. Each round starts from cold resources, so every picture is decoded again.
void LongestFrameDuringLoad1000x50(benchmark::State& state) {
  const std::filesystem::path dir = writeContent();
  engine::Registry registry;
  engine::registerEngineComponents(registry);
  engine::EngineSettings settings;
  settings.game.scenes = {"P", "Big"};
  settings.loadSliceSeconds = state.range(0) ? engine::kLoadSliceSeconds : 0;
  double longest = 0;
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Resources resources(dir, &registry);
    engine::SceneLoader loader(registry, resources, dir);
    engine::Engine engine(settings, loader, &resources);
    engine.launch();
    state.ResumeTiming();
    engine::AsyncOperationPtr load = engine.loadSceneAsync("Big");
    double roundLongest = 0;
    int roundFrames = 0;
    while (!load->isDone()) {
      const auto begin = std::chrono::steady_clock::now();
      engine.step(1.0 / 60);
      roundLongest =
          std::max(roundLongest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
      ++roundFrames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    longest = std::max(longest, roundLongest);
    frames += roundFrames;
  }
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(LongestFrameDuringLoad1000x50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Arg(1)->Arg(0);

}  // namespace
