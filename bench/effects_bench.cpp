#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/calm_water_effect.h"
#include "game/effects/dia_cursor_tik.h"
#include "game/effects/image_random_movement.h"
#include "game/effects/image_shake.h"
#include "game/effects/smooth_breathing.h"
#include "game/effects/sprite_shake.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kEffects = 200;

// A scene with 200 endless effects of six kinds, the mix a busy story scene might show: water,
// jolts and breaths on scene pictures; cursor bobs, rotation shakes and wanders on interface
// images. With `effects` off, the same objects stand without them (the baseline).
struct EffectScene {
  test::CodeScenes scenes;
  engine::Engine engine{test::settingsWithScenes({"Bench"}), scenes};

  explicit EffectScene(bool effects) {
    scenes.add("Bench", [effects](engine::Scene& s) {
      engine::GameObject* canvas = s.createObject("Canvas");
      canvas->addComponent<engine::ui::Canvas>();
      const auto uiBox = [&](engine::GameObject* parent, engine::Vec2 size) {
        engine::GameObject* o = s.createObject("Box", parent);
        o->addComponent<engine::ui::RectTransform>()->setSize(size);
        o->addComponent<engine::ui::Image>();
        return o;
      };
      for (int i = 0; i < kEffects; ++i) {
        switch (i % 6) {
          case 0: {
            engine::GameObject* water = s.createObject("Water");
            water->addComponent<engine::SpriteRenderer>();
            if (effects) water->addComponent<CalmWaterEffect>();
            break;
          }
          case 1: {
            engine::GameObject* lamp = s.createObject("Lamp");
            auto* picture = lamp->addComponent<engine::SpriteRenderer>();
            if (effects) lamp->addComponent<SpriteShake>()->spriteRenderer = picture;
            break;
          }
          case 2: {
            engine::GameObject* breath = s.createObject("Breath");
            breath->addComponent<engine::SpriteRenderer>();
            if (effects) breath->addComponent<SmoothBreathing>();
            break;
          }
          case 3: {
            engine::GameObject* cursor = uiBox(canvas, {20, 20});
            auto* button = cursor->addComponent<engine::ui::Button>();
            if (effects) {
              auto* tik = cursor->addComponent<DiaCursorTik>();
              tik->dialogueIndexButton = button;
              tik->endPosition = {0, -20};
            }
            break;
          }
          case 4: {
            engine::GameObject* picture = uiBox(canvas, {50, 50});
            if (effects) picture->addComponent<ImageShake>()->imageToShake = picture->getComponent<engine::ui::Image>();
            break;
          }
          default: {
            engine::GameObject* frame = uiBox(canvas, {400, 300});
            engine::GameObject* dot = uiBox(frame, {10, 10});
            if (effects) dot->addComponent<ImageRandomMovement>();
            break;
          }
        }
      }
    });
    engine.launch();
    // Two seconds in: everything has started and the shakes are in their loops.
    for (int i = 0; i < 120; ++i) engine.step(kFrame);
  }
};

void perFrame(benchmark::State& state, size_t allocations) {
  state.counters["per_frame"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// What the 200 effects cost per frame: they have no per-frame step of their own, so their work is
// the routines they keep (jolts, wanders) and the tweens they run, advanced as the frame step
// advances them.
void EffectsFrameWork(benchmark::State& state) {
  EffectScene scene(true);
  engine::Engine& e = scene.engine;
  const size_t before = bench::allocations();
  for (auto _ : state) {
    e.clock().advance(kFrame);
    e.scheduler().resumeReady();
    e.tweens().advance(e.clock().deltaTime(), e.clock().unscaledDeltaTime());
  }
  perFrame(state, bench::allocations() - before);
}
BENCHMARK(EffectsFrameWork);

// The whole frame step of the scene with its 200 effects, and of the same objects without them:
// the difference is the effects' share, drawing included.
void EffectsWholeStep(benchmark::State& state) {
  EffectScene scene(state.range(0) != 0);
  const size_t before = bench::allocations();
  for (auto _ : state) scene.engine.step(kFrame);
  perFrame(state, bench::allocations() - before);
}
BENCHMARK(EffectsWholeStep)->ArgName("effects")->Arg(1)->Arg(0);

}  // namespace
