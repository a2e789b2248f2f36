#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A canvas with an event system and the pointer resting on it; buttons are added in chains of
// `depth` (each button the parent of the next), laid out on a grid at the canvas's size.
struct ButtonsWorld {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("Bench");
  engine::GameObject* canvas = scene.createObject("Canvas");
  std::vector<engine::ui::RectTransform*> chainRoots;
  std::vector<engine::ui::Image*> images;

  ButtonsWorld(int buttons, int depth) {
    canvas->addComponent<engine::ui::Canvas>();
    scene.createObject("Events")->addComponent<engine::ui::EventSystem>();
    for (int chain = 0; chain < buttons / depth; ++chain) {
      engine::GameObject* parent = canvas;
      for (int level = 0; level < depth; ++level) {
        engine::GameObject* o = scene.createObject("Button", parent);
        auto* rect = o->addComponent<engine::ui::RectTransform>();
        rect->setSize({16, 8});
        if (level == 0) {
          rect->setAnchoredPosition(
              {static_cast<float>(chain % 100) * 18 - 900, static_cast<float>(chain / 100) * 10 - 500});
          chainRoots.push_back(rect);
        } else {
          rect->setAnchoredPosition({1, 1});
        }
        images.push_back(o->addComponent<engine::ui::Image>());
        o->addComponent<engine::ui::Button>();
        parent = o;
      }
    }
    engine.input().movePointer({960, 540});
    for (int i = 0; i < 3; ++i) engine.step(kFrame);
  }
};

// Runs `change` before every timed frame and reports the frame's cost and its allocations.
template <typename Change>
void measureFrames(benchmark::State& state, ButtonsWorld& world, Change change) {
  uint64_t frame = 0;
  // A few changed frames first, so that the lists a change uses have their room.
  for (; frame < 3; ++frame) {
    change(frame);
    world.engine.step(kFrame);
  }
  size_t allocations = 0;
  const uint64_t first = frame;
  for (auto _ : state) {
    change(frame++);
    const size_t before = bench::allocations();
    world.engine.step(kFrame);
    allocations += bench::allocations() - before;
  }
  state.counters["per_frame"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frame - first);
}

// A whole frame with this many buttons on a canvas, none of which changes (target at 1,000:
// 5 us): every quad and the hit test are reused.
void UiStaticButtons(benchmark::State& state) {
  ButtonsWorld world(static_cast<int>(state.range(0)), 1);
  measureFrames(state, world, [](uint64_t) {});
}
BENCHMARK(UiStaticButtons)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same with one button's colour changing every frame, a different button each time
// (target at 1,000: 10 us).
void UiOneButtonChanging(benchmark::State& state) {
  ButtonsWorld world(static_cast<int>(state.range(0)), 1);
  const engine::Color colours[2] = {{1, 0.5f, 0.5f, 1}, {1, 1, 1, 1}};
  measureFrames(state, world, [&](uint64_t frame) {
    world.images[frame % world.images.size()]->setColor(colours[(frame / world.images.size()) % 2]);
  });
}
BENCHMARK(UiOneButtonChanging)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 1,008 buttons in chains nested this deep, one chain moving every frame, so that the chain is
// laid out and drawn again from its root down: the cost should grow in line with the depth.
void UiNestedChainMoving(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  ButtonsWorld world(1008, depth);
  measureFrames(state, world, [&](uint64_t frame) {
    engine::ui::RectTransform* root = world.chainRoots[frame % world.chainRoots.size()];
    const engine::Vec2 at = root->anchoredPosition();
    root->setAnchoredPosition({at.x, at.y + ((frame / world.chainRoots.size()) % 2 ? -1.0f : 1.0f)});
  });
}
BENCHMARK(UiNestedChainMoving)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
