#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "../tests/support/code_scenes.h"

namespace {

struct Bench {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("Bench");
  std::vector<engine::GameObject*> objects;

  explicit Bench(int n) {
    for (int i = 0; i < n; ++i) objects.push_back(scene.createObject("O"));
  }
};

// One tween advance with this many local-position tweens running (endless back-and-forth, so
// none ends while measured).
void TweenAdvance(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Bench b(n);
  engine::TweenManager& tweens = b.engine.tweens();
  for (engine::GameObject* o : b.objects)
    tweens.localMove(o, {1, 2, 0}, 1.0f).ease(engine::Ease::InOutQuad).loops(-1, engine::LoopType::Yoyo);
  tweens.advance(1.0f / 60, 1.0f / 60);
  for (auto _ : state) tweens.advance(1.0f / 60, 1.0f / 60);
  state.counters["per_frame"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per_tween"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TweenAdvance)->Arg(1000);

// A completion with a scene object as its context, the shape of a chained effect.
void arrived(engine::GameObject*) {}

// Heap allocations per tween start: 1,000 starts per iteration, killed between iterations.

void TweenStartAllocations(benchmark::State& state) {
  Bench b(1000);
  engine::TweenManager& tweens = b.engine.tweens();
  size_t allocations = 0;
  size_t starts = 0;
  for (auto _ : state) {
    const size_t before = bench::allocations();
    for (engine::GameObject* o : b.objects)
      tweens.localMove(o, {1, 2, 0}, 0.3f).ease(engine::Ease::OutBack).onComplete(engine::Callback::bind<&arrived>(o));
    allocations += bench::allocations() - before;
    starts += b.objects.size();
    state.PauseTiming();
    tweens.killAll();
    state.ResumeTiming();
  }
  state.counters["allocations_per_start"] = static_cast<double>(allocations) / static_cast<double>(starts);
}
BENCHMARK(TweenStartAllocations);

// Heap allocations of the very first 1,000 starts of a fresh engine (slot blocks are added).
void TweenFirstStartsAllocations(benchmark::State& state) {
  size_t allocations = 0;
  size_t starts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto b = std::make_unique<Bench>(1000);
    state.ResumeTiming();
    const size_t before = bench::allocations();
    for (engine::GameObject* o : b->objects) b->engine.tweens().scale(o, {2, 2, 2}, 0.3f);
    allocations += bench::allocations() - before;
    starts += b->objects.size();
    state.PauseTiming();
    b.reset();
    state.ResumeTiming();
  }
  state.counters["allocations_per_start"] = static_cast<double>(allocations) / static_cast<double>(starts);
}
BENCHMARK(TweenFirstStartsAllocations)->Iterations(20);

}  // namespace
