/*
 * Times the loading of a generated scene file, once as read plus build and once as the read alone,
 * so the gap between the two shows roughly what building costs. Each benchmark first writes the
 * JSON to a temporary folder and registers the component types that it names, then loops over the
 * loader. That setup runs before the loop and is not timed. The component types exist only to give
 * the loader a mix of field kinds to convert.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_loader.h"

namespace {

enum class Layer { Back, Front };

class Look : public engine::Component {
 public:
  std::string label;
  int sortingOrder = 0;
  engine::Color color;
  Layer layer = Layer::Back;
};

class Box : public engine::Component {
 public:
  engine::Vec2 offset, size{1, 1};
};

// Carries both ways of pointing at another object, a reference and a callback target, which the
// file gives by object name. Tap is empty because the callback is only built here, not called.
class Link : public engine::Component {
 public:
  engine::Ref<engine::GameObject> next;
  engine::CallbackList onTap;
  void Tap() {}
};

// The strings must match the type, field, method and enum names that writeScene puts in the JSON.
void registerTypes(engine::Registry& reg) {
  reg.enumeration<Layer>("Layer", {{"Back", Layer::Back}, {"Front", Layer::Front}});
  reg.component<Look>("Look")
      .field<&Look::label>("label")
      .field<&Look::sortingOrder>("sortingOrder")
      .field<&Look::color>("color")
      .field<&Look::layer>("layer");
  reg.component<Box>("Box").field<&Box::offset>("offset").field<&Box::size>("size");
  reg.component<Link>("Link").field<&Link::next>("next").field<&Link::onTap>("onTap").method<&Link::Tap>("Tap");
}

// A scene of `count` objects with three components each; every object links to the next one,
// so half the references point forwards.
std::filesystem::path writeScene(int count) {
  const auto dir = std::filesystem::temp_directory_path() / "scene_loader_bench";
  std::filesystem::create_directories(dir / "scenes");
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    // The modulo closes the ring: with 1000 objects, number 999 links to (999 + 1) % 1000 = 0, so
    // no link names a missing object.
    const std::string next = "Object" + std::to_string((i + 1) % count);
    objects.push_back(
        {{"name", "Object" + std::to_string(i)},
         {"position", {i * 0.5, 1.0, 0}},
         {"components",
          {{{"type", "Look"}, {"label", "thing"}, {"sortingOrder", i}, {"color", "#FFCC00FF"}, {"layer", "Front"}},
           {{"type", "Box"}, {"offset", {0, 0.5}}, {"size", {2, 3}}},
           {{"type", "Link"},
            {"next", {{"ref", next}}},
            {"onTap", {{{"target", next}, {"component", "Link"}, {"method", "Tap"}}}}}}}});
  }
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // loader opens it.
  std::ofstream(dir / "scenes" / "Big.scene.json") << nlohmann::json{{"name", "Big"}, {"objects", objects}}.dump();
  return dir;
}

void SceneReadAndBuild1000x3(benchmark::State& state) {
  const std::filesystem::path dir = writeScene(1000);
  engine::Registry registry;
  registerTypes(registry);
  engine::Resources resources(dir, &registry);
  engine::SceneLoader loader(registry, resources, dir);
  engine::EngineSettings settings;
  settings.game.scenes = {"Big"};
  engine::Engine engine(settings, loader, &resources);
  for (auto _ : state) {
    std::string error;
    auto doc = loader.read("Big", error);
    // A fresh scene each round keeps objects from piling up; its destruction at the end of the
    // body is timed too.
    engine::Scene scene(engine, "Big");
    // A null document stops the test before it is dereferenced, and either failure reports through
    // the same error string.
    if (!doc || !loader.build(*doc, scene, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(scene.roots().size());
  }
  // The parser picks its kernel for this processor when it starts; a baseline one would be slow.
  state.SetLabel(std::string("target: at most 3 ms, build included; simdjson kernel: ") +
                 simdjson::get_active_implementation()->name());
}
BENCHMARK(SceneReadAndBuild1000x3)->Unit(benchmark::kMillisecond);

// The worker-thread half alone: reading and parsing the file.
void SceneRead1000x3(benchmark::State& state) {
  const std::filesystem::path dir = writeScene(1000);
  engine::Registry registry;
  registerTypes(registry);
  engine::Resources resources(dir, &registry);
  engine::SceneLoader loader(registry, resources, dir);
  for (auto _ : state) {
    std::string error;
    auto doc = loader.read("Big", error);
    if (!doc) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(doc.get());
  }
}
BENCHMARK(SceneRead1000x3)->Unit(benchmark::kMillisecond);

}  // namespace
