#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/render/particle_effect.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct Empty : engine::Component {
 protected:
  void update() override {}
};

class Looper : public engine::Component {
 protected:
  void start() override { startRoutine(loop()); }

 private:
  engine::Routine loop() {
    for (;;) co_await engine::NextFrame{};
  }
};

// A component that keeps a routine waiting on game seconds and one on real seconds, so the
// steady frame exercises every kind of countdown.
class Timers : public engine::Component {
 protected:
  void start() override {
    startRoutine(every(0.25, false));
    startRoutine(every(0.5, true));
  }

 private:
  engine::Routine every(double seconds, bool real) {
    for (;;) {
      if (real)
        co_await engine::WaitRealSeconds(seconds);
      else
        co_await engine::WaitSeconds(seconds);
    }
  }
};

struct Bench {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("Bench");
};

// Per-frame overhead of one enabled component with an empty per-frame step.
void FrameStepPerComponent(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Bench b;
  for (int i = 0; i < n; ++i) b.scene.createObject("O")->addComponent<Empty>();
  b.engine.step(kFrame);
  for (auto _ : state) b.engine.step(kFrame);
  state.counters["per_component"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameStepPerComponent)->Arg(1000)->Arg(10000)->Arg(100000);

// Cost of one routine resuming after a one-frame wait, with this many routines waiting.
void RoutineResume(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Bench b;
  for (int i = 0; i < n; ++i) b.scene.createObject("O")->addComponent<Looper>();
  b.engine.step(kFrame);
  for (auto _ : state) b.engine.step(kFrame);
  state.counters["per_resume"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoutineResume)->Arg(1000);

// Heap allocations of a steady frame in which nothing starts or ends (the target is zero).
void SteadyFrameAllocations(benchmark::State& state) {
  Bench b;
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* o = b.scene.createObject("O");
    o->addComponent<Empty>();
    o->addComponent<Looper>();
    if (i % 10 == 0) o->addComponent<Timers>();
  }
  for (int i = 0; i < 3; ++i) b.engine.step(kFrame);
  size_t allocations = 0;
  size_t frames = 0;
  for (auto _ : state) {
    const size_t before = bench::allocations();
    b.engine.step(kFrame);
    allocations += bench::allocations() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(SteadyFrameAllocations);

// Heap held by objects that each carry one idle particle emitter (object, transform and
// component; an emitter that plays also holds room for its particles).
void IdleEmitterMemory(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Bench b;
    const size_t before = bench::liveBytes();
    for (int i = 0; i < n; ++i) {
      engine::GameObject* o = b.scene.createObject("Emitter");
      o->setActive(false);  // so that the emitter wakes only once it is told not to play
      o->addComponent<engine::ParticleEffect>()->playOnAwake = false;
      o->setActive(true);
    }
    b.engine.step(kFrame);
    const double bytes = static_cast<double>(bench::liveBytes() - before);
    state.counters["total_MB"] = bytes / 1e6;
    state.counters["per_emitter_bytes"] = bytes / n;
  }
}
BENCHMARK(IdleEmitterMemory)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
