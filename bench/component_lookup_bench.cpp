#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "../tests/support/code_scenes.h"

namespace {

template <int N>
struct Part : engine::Component {};
struct Shape : engine::Component {};
struct Circle : Shape {};

// One `getComponent<T>()` on an object with 8 components, for the last of them (the whole list
// is walked) and for a base class of the last (the match goes through the ancestor table).
template <typename Wanted>
void ComponentLookup8(benchmark::State& state) {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::GameObject* o = engine.createScene("Bench").createObject("O");
  o->addComponent<Part<0>>();
  o->addComponent<Part<1>>();
  o->addComponent<Part<2>>();
  o->addComponent<Part<3>>();
  o->addComponent<Part<4>>();
  o->addComponent<Part<5>>();
  o->addComponent<Part<6>>();
  o->addComponent<Circle>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(o);
    benchmark::DoNotOptimize(o->getComponent<Wanted>());
  }
  state.counters["per_lookup"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ComponentLookup8<Circle>)->Name("ComponentLookup8/exact");
BENCHMARK(ComponentLookup8<Shape>)->Name("ComponentLookup8/base");

}  // namespace
