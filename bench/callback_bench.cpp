#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/object/callback_list.h"
#include "../tests/support/code_scenes.h"

namespace {

// A puzzle whose one handler serves every tile, the tile riding along as the listener's context.
class Puzzle : public engine::Component {
 public:
  int clicks = 0;
  void OnTileClick(engine::GameObject*) { ++clicks; }
};

// One invoke of a callback list holding 64 checked listeners with a tile as context: the time
// per listener and the heap allocations per invoke (the figure that must stay 0).
void CallbackListInvokeWithContext(benchmark::State& state) {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("Bench");
  auto* puzzle = scene.createObject("Puzzle")->addComponent<Puzzle>();
  engine::CallbackList list;
  constexpr int kTiles = 64;
  for (int i = 0; i < kTiles; ++i)
    list.addListener(engine::Callback::bind<&Puzzle::OnTileClick>(puzzle, scene.createObject("Tile")));
  size_t allocations = 0;
  size_t invokes = 0;
  for (auto _ : state) {
    const size_t before = bench::allocations();
    list.invoke();
    allocations += bench::allocations() - before;
    ++invokes;
  }
  benchmark::DoNotOptimize(puzzle->clicks);
  state.counters["allocations_per_invoke"] = static_cast<double>(allocations) / static_cast<double>(invokes);
  state.counters["per_listener"] =
      benchmark::Counter(kTiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CallbackListInvokeWithContext);

}  // namespace
