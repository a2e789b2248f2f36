/*
 * Runs the self-starting effects side by side in one scene and compares positions, scales and
 * alphas with expected values at chosen times. The launch callback builds the objects, small
 * getters turn each into a readable number, and a table pairs a getter with a time and a value.
 * One loop walks the table while the scene plays forward once, so rows must be sorted by time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/sprite_renderer.h"
#include "game/effects/calm_water_effect.h"
#include "game/effects/dia_cursor_tik.h"
#include "game/effects/fade_in_out_then_disable.h"
#include "game/effects/smooth_breathing.h"
#include "game/effects/sprite_move_left.h"
#include "game/effects/sprite_shake.h"
#include "game/effects/swing_then_disable.h"
#include "game/effects/title_awake.h"
#include "tests/game/effect_world.h"

namespace {

using engine::GameObject;
using test::EffectWorld;

// Every effect that starts by itself, in one scene, sampled at the times where its duration and
// easing show: seconds after the first frame, one value each. Easings: fades, swings, slides and
// the cursor use the default (quad out, 0.75 at half time), the pop quad in-out, the water and
// the breath sine in-out (both 0.5 at half time).
TEST(EffectTimings, EachEffectHasItsValueAtItsTime) {
  EffectWorld world;
  GameObject *fade = nullptr, *leaf = nullptr, *cloud = nullptr, *title = nullptr, *water = nullptr, *lamp = nullptr,
             *breath = nullptr, *cursor = nullptr;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    fade = EffectWorld::box(s, "Fade", &canvas);
    engine::Color faded = fade->getComponent<engine::ui::Image>()->color();
    // Starts transparent, so the alpha climbs from 0 to 1 in the first second and returns to 0 in
    // the next.
    faded.a = 0;
    fade->getComponent<engine::ui::Image>()->setColor(faded);
    fade->addComponent<FadeInOutThenDisable>();
    leaf = EffectWorld::sprite(s, "Leaf");
    auto* swing = s.createObject("Swing")->addComponent<SwingThenDisable>();
    swing->spriteRendererToSwing = leaf->getComponent<engine::SpriteRenderer>();
    // Half a second out and half back: x is 0.75 at 0.25 s, 1 at 0.5 s, and 1 - 0.75 = 0.25 at
    // 0.75 s.
    swing->swingDuration = 1;
    cloud = EffectWorld::sprite(s, "Cloud");
    auto* move = cloud->addComponent<SpriteMoveLeft>();
    move->moveDistance = 4;
    // Half time is 1 s, where quad out has covered 0.75 of the distance: -4 * 0.75 = -3.
    move->duration = 2;
    title = EffectWorld::sprite(s, "Title");
    title->addComponent<TitleAwake>();
    water = EffectWorld::sprite(s, "Water");
    water->addComponent<CalmWaterEffect>();
    lamp = EffectWorld::sprite(s, "Lamp");
    s.createObject("Shaker")->addComponent<SpriteShake>()->spriteRenderer =
        lamp->getComponent<engine::SpriteRenderer>();
    breath = EffectWorld::sprite(s, "Breath");
    breath->addComponent<SmoothBreathing>();
    cursor = EffectWorld::box(s, "Cursor", &canvas);
    auto* tik = s.createObject("Tik")->addComponent<DiaCursorTik>();
    tik->dialogueIndexButton = cursor->addComponent<engine::ui::Button>();
    tik->endPosition = {10, 0};
  });
  // Each getter copies the object pointer now and reads the value when its row is reached. The
  // table must therefore be built after launch has set the pointers.
  const auto alpha = [](GameObject* o) { return [o] { return o->getComponent<engine::ui::Image>()->color().a; }; };
  const auto x = [](GameObject* o) { return [o] { return o->transform().localPosition().x; }; };
  const auto y = [](GameObject* o) { return [o] { return o->transform().localPosition().y; }; };
  const auto scale = [](GameObject* o) { return [o] { return o->transform().localScale().x; }; };
  struct Row {
    const char* effect;
    double time;
    std::function<float()> value;
    float expected;
  };
  // The water first rises to 0.05 in 1 s, then takes 1 s for each full swing between 0.05 and
  // -0.05, passing 0 at 1.5 s. The breath needs 1.5 s each way between 1 and 1.02. The shake
  // samples at 1.6 and 1.8 s repeat those at 0.1 and 0.3 s.
  const std::vector<Row> rows = {
      {"TitleAwake scale", 0.05, scale(title), 1.05f},
      {"TitleAwake scale", 0.1, scale(title), 1.1f},
      {"SpriteShake x", 0.1, x(lamp), 0.1f},
      {"TitleAwake scale", 0.15, scale(title), 1.05f},
      {"TitleAwake scale", 0.2, scale(title), 1},
      {"SwingThenDisable x", 0.25, x(leaf), 0.75f},
      {"SpriteShake x", 0.3, x(lamp), 0},
      {"FadeInOutThenDisable alpha", 0.5, alpha(fade), 0.75f},
      {"SwingThenDisable x", 0.5, x(leaf), 1},
      {"CalmWaterEffect y", 0.5, y(water), 0.025f},
      {"DiaCursorTik x", 0.5, x(cursor), 7.5f},
      {"SmoothBreathing scale", 0.75, scale(breath), 1.01f},
      {"SwingThenDisable x", 0.75, x(leaf), 0.25f},
      {"FadeInOutThenDisable alpha", 1, alpha(fade), 1},
      {"SwingThenDisable x", 1, x(leaf), 0},
      {"SpriteMoveLeft x", 1, x(cloud), -3},
      {"CalmWaterEffect y", 1, y(water), 0.05f},
      {"DiaCursorTik x", 1, x(cursor), 10},
      {"FadeInOutThenDisable alpha", 1.5, alpha(fade), 0.25f},
      {"SmoothBreathing scale", 1.5, scale(breath), 1.02f},
      {"CalmWaterEffect y", 1.5, y(water), 0},
      {"SpriteShake x", 1.6, x(lamp), 0.1f},
      {"SpriteShake x", 1.8, x(lamp), 0},
      {"FadeInOutThenDisable alpha", 2, alpha(fade), 0},
      {"SpriteMoveLeft x", 2, x(cloud), -4},
      {"CalmWaterEffect y", 2, y(water), -0.05f},
      {"DiaCursorTik x", 2, x(cursor), 0},
      {"SmoothBreathing scale", 3, scale(breath), 1},
      {"CalmWaterEffect y", 3, y(water), 0.05f},
      {"SmoothBreathing scale", 4.5, scale(breath), 1.02f},
  };
  int frame = 0;
  for (const Row& row : rows) {
    // Rounds because a quotient just below a whole number would truncate to the frame before.
    const int at = static_cast<int>(std::lround(row.time / EffectWorld::kFrame));
    // Advances by the difference from the last sampled frame, so rounding does not add up; rows
    // with equal times advance by 0 frames.
    world.frames(at - frame);
    frame = at;
    // The tolerance absorbs float error in the easing yet stays far below the smallest expected
    // movement, the 0.01 of the breath.
    EXPECT_NEAR(row.value(), row.expected, 2e-4) << row.effect << " at " << row.time << " s";
  }
}

}  // namespace
