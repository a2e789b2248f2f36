#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/scene_text_label.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// 500 sprites under 50 parents, a few sorting orders, some turned and scaled, one camera.
struct Sprites {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({}), scenes};
  engine::Scene& scene = engine.createScene("Bench");

  Sprites() {
    auto image = std::make_shared<engine::Image>();
    image->width = image->height = 64;
    image->pixels.assign(64 * 64 * 4, 255);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->image = image;
    sprite->width = sprite->height = 64;
    scene.createObject("Camera")->addComponent<engine::Camera>();
    for (int p = 0; p < 50; ++p) {
      engine::GameObject* parent = scene.createObject("Group");
      parent->transform().setLocalPosition({static_cast<float>(p % 10) - 5, static_cast<float>(p / 10) - 2, 0});
      for (int i = 0; i < 10; ++i) {
        engine::GameObject* o = scene.createObject("Sprite", parent);
        o->transform().setLocalPosition({i * 0.1f, 0, 0});
        o->transform().setLocalEulerAngles({0, 0, i * 9.0f});
        o->transform().setLocalScale({1 + i * 0.1f, 1, 1});
        auto* r = o->addComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = (p + i) % 4;
      }
    }
    engine.step(kFrame);
    engine.step(kFrame);
  }
};

// Builds the draw list once per iteration; reports the time and the heap allocations per frame.
void measureBuilds(benchmark::State& state, engine::Engine& engine) {
  size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    const size_t before = bench::allocations();
    engine.renderer().build();
    allocations += bench::allocations() - before;
    ++frames;
    benchmark::DoNotOptimize(engine.drawList().quads.data());
  }
  state.counters["per_frame"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// Building the frame's draw list for 500 sprites (the target is 100 µs with 50 labels), and
// the heap allocations it makes in a steady frame (the target is zero).
void DrawList500Sprites(benchmark::State& state) {
  Sprites s;
  measureBuilds(state, s.engine);
}
BENCHMARK(DrawList500Sprites);

// The sprites plus 50 labels whose text never changes: 25 in the scene and 25 on a canvas, each
// a short line of English and Chinese in the content's font.
struct SpritesAndLabels : Sprites {
  std::shared_ptr<engine::Font> font = engine::Font::load(std::string(CONTENT_DIR) + "/fonts/NotoSansSC-Subset.otf");
  std::vector<engine::TextLabelModel*> labels;

  SpritesAndLabels() {
    engine::GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    for (int i = 0; i < 25; ++i) {
      engine::GameObject* o = scene.createObject("SceneLabel");
      o->transform().setLocalPosition({static_cast<float>(i % 5) * 2 - 5, static_cast<float>(i / 5) - 2, 0});
      auto* label = o->addComponent<engine::SceneTextLabel>();
      label->sortingOrder = i % 4;
      labels.push_back(label);
      engine::GameObject* u = scene.createObject("UiLabel", canvas);
      auto* rect = u->addComponent<engine::ui::RectTransform>();
      rect->setSize({300, 40});
      rect->setAnchoredPosition({static_cast<float>(i % 5) * 300 - 600, static_cast<float>(i / 5) * 50 - 100});
      labels.push_back(u->addComponent<engine::ui::TextLabel>());
    }
    for (size_t i = 0; i < labels.size(); ++i) {
      labels[i]->setFont(font);
      labels[i]->setFontSize(28);
      labels[i]->setText("<b>Label " + std::to_string(i) + "</b> 你好，世界");
    }
    engine.step(kFrame);
    engine.step(kFrame);
  }

  uint64_t builds() const {
    uint64_t n = 0;
    for (const engine::TextLabelModel* label : labels) n += label->buildCount();
    return n;
  }
};

// The frame's draw list for 500 sprites and 50 unchanged labels (the target is 100 µs), with the
// heap allocations per frame and the label layouts per frame (the target for both is zero).
void DrawList500Sprites50Labels(benchmark::State& state) {
  SpritesAndLabels s;
  const uint64_t builds = s.builds();
  measureBuilds(state, s.engine);
  state.counters["layouts_per_frame"] =
      static_cast<double>(s.builds() - builds) / static_cast<double>(state.iterations());
  state.counters["quads"] = static_cast<double>(s.engine.drawList().quads.size());
}
BENCHMARK(DrawList500Sprites50Labels);

}  // namespace
