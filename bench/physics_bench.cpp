#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// 1,000 colliders in rooms of 10: a 100 × 10 world of overlapping boxes, some turned, every
// other one with a sprite renderer of some sorting order.
struct Colliders {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("Bench");
  std::vector<engine::Vec2> points;

  Colliders() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 100), y(0, 10), side(0.5f, 3);
    for (int room = 0; room < 100; ++room) {
      engine::GameObject* parent = scene.createObject("Room");
      parent->transform().setLocalPosition({static_cast<float>(room), 0, 0});
      for (int i = 0; i < 10; ++i) {
        engine::GameObject* o = scene.createObject("Thing", parent);
        o->transform().setLocalPosition({x(random) / 100, y(random), 0});
        if (i % 3 == 0) o->transform().setLocalEulerAngles({0, 0, 30});
        if (i % 2 == 0) o->addComponent<engine::SpriteRenderer>()->sortingOrder = i % 4;
        o->addComponent<engine::BoxCollider2D>()->size = {side(random), side(random)};
      }
    }
    for (int i = 0; i < 256; ++i) points.push_back({x(random), y(random)});
    engine.step(kFrame);
  }
};

// One point query over 1,000 colliders in a frame where nothing moves (the target is 5 µs).
void PointQuery1000(benchmark::State& state) {
  Colliders c;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(c.engine.physics().overlapPoint(c.points[i++ & 255]));
  state.counters["per_query"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PointQuery1000);

// The first query after something moved: the world boxes of all 1,000 are computed again.
void PointQueryAfterAMove1000(benchmark::State& state) {
  Colliders c;
  engine::GameObject* mover = c.scene.roots().front().get();
  size_t i = 0;
  for (auto _ : state) {
    mover->transform().setLocalPosition({static_cast<float>(i & 1), 0, 0});
    benchmark::DoNotOptimize(c.engine.physics().overlapPoint(c.points[i++ & 255]));
  }
  state.counters["per_query"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PointQueryAfterAMove1000);

}  // namespace
