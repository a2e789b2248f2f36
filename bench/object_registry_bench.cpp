#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/core/event_handler.h"
#include "game/flow/object_manager.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The registry with a scene of 200 objects: 100 pick-ups over the item names (so a handful of
// keys) and 100 interactive objects with names of their own, every third one done.
struct RegistryWorld {
  engine::log::Capture log;
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("Bench");

  RegistryWorld() {
    EventHandler::Reset();
    scene.createObject("ObjectManager")->addComponent<ObjectManager>();
    for (int i = 0; i < 100; ++i) {
      scene.createObject("Pickup" + std::to_string(i))->addComponent<Item>()->itemName =
          static_cast<ItemName>(1 + i % 6);
      Interactive* interactive = scene.createObject("Lock" + std::to_string(i))->addComponent<Interactive>();
      interactive->isDone = i % 3 == 0;
    }
    engine.step(kFrame);
    EventHandler::CallBeforeSceneUnloadEvent();
  }
  ~RegistryWorld() { EventHandler::Reset(); }
};

// Recording the scene's objects before its unload (the target is 50 µs).
void RegistryRecord200(benchmark::State& state) {
  RegistryWorld w;
  for (auto _ : state) EventHandler::CallBeforeSceneUnloadEvent();
  state.counters["per_record"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RegistryRecord200);

// Restoring the scene's objects after its load (the target is 50 µs).
void RegistryRestore200(benchmark::State& state) {
  RegistryWorld w;
  for (auto _ : state) EventHandler::CallAfterSceneLoadedEvent();
  state.counters["per_restore"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RegistryRestore200);

}  // namespace
