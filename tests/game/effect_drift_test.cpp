/*
 * Interrupts effects over and over and checks that their objects come back to exactly the resting
 * value. A table supplies one scene per restartable effect, together with a restart action and a
 * final check; the parameterized test launches the scene, restarts it a hundred times with varying
 * gaps and then runs the check. A separate test removes endless effects at different moments and
 * also looks for leftover tweens. Comparisons use exact equality, because a tolerance would hide
 * small errors that add up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/lifetime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "game/effects/button_hover_and_click.h"
#include "game/effects/button_hover_effect.h"
#include "game/effects/calm_water_effect.h"
#include "game/effects/dia_cursor_tik.h"
#include "game/effects/fade_in_out_then_disable.h"
#include "game/effects/image_flash_and_grow.h"
#include "game/effects/image_shake.h"
#include "game/effects/image_zoom.h"
#include "game/effects/smooth_breathing.h"
#include "game/effects/sprite_shake.h"
#include "game/effects/sprite_zoom.h"
#include "game/effects/swing_then_disable.h"
#include "tests/game/effect_world.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using test::EffectWorld;

// Serves both as the number of restarts per case and as the number of objects of each kind in the
// removal test.
constexpr int kRestarts = 100;

// Uneven gaps between restarts, from one frame to most of an effect's length, so restarts land
// at every phase of the effects.
int gap(int i) { return 1 + (i * 7919) % 37; }

// Restarting, stopping or removing an effect in mid-movement, a hundred times, leaves its object
// at exactly its resting value: nothing accumulates.
struct DriftCase {
  // Becomes part of the test name, so it must be unique in the table and made of letters, digits
  // and underscores.
  const char* name;
  // Builds the effect in the scene; returns the restart and the check of the resting value.
  std::function<void(engine::Scene&, GameObject& canvas, EffectWorld&, std::function<void(int)>& restart,
                     std::function<void()>& settle)>
      build;
};

class EffectDrift : public testing::TestWithParam<DriftCase> {};

TEST_P(EffectDrift, AHundredRestartsEndAtTheExactRestValue) {
  EffectWorld world;
  // Filled by the build function during launch. The actions keep raw pointers into the scene and a
  // reference to the world, so they are usable only while this world lives.
  std::function<void(int)> restart;
  std::function<void()> settle;
  world.launch([&](engine::Scene& s, GameObject& canvas) { GetParam().build(s, canvas, world, restart, settle); });
  world.frames(1);
  for (int i = 0; i < kRestarts; ++i) {
    restart(i);
    // 7919 leaves remainder 1 when divided by 37, so the gaps run 1, 2, 3 up to 37 frames and then
    // start again at 1.
    world.frames(gap(i));
  }
  // The last restart is gap(99) = 26 frames old here, so an effect may still be moving; each check
  // therefore first lets it finish or ends it.
  settle();
}

// Differs from 1 and between x and y, so an effect that restores a unit or uniform scale fails.
// Neither 0.8 nor 0.6 is exact in binary, which lets repeated scaling up and down show as rounding
// error.
const Vec3 kRest{0.8f, 0.6f, 1};

const DriftCase kCases[] = {
    {"ButtonClickPulse",
     [](engine::Scene& s, GameObject& canvas, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* button = EffectWorld::box(s, "Button", &canvas);
       button->addComponent<engine::ui::Button>();
       button->addComponent<engine::ui::EventTrigger>();
       // The pulse is checked on this second object, not on the button that receives the clicks.
       GameObject* shown = EffectWorld::box(s, "Shown", &canvas, {60, 0});
       shown->transform().setLocalScale(kRest);
       button->addComponent<ButtonHoverAndClick>()->objectToActivate = shown;
       restart = [&world](int) { world.click(100, 50); };
       settle = [&world, shown] {
         world.run(1);
         EXPECT_EQ(shown->transform().localScale(), kRest);
       };
     }},
    {"ButtonHoverPulse",
     [](engine::Scene& s, GameObject& canvas, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* button = EffectWorld::box(s, "Button", &canvas);
       button->transform().setLocalScale(kRest);
       button->addComponent<engine::ui::Button>();
       button->addComponent<ButtonHoverEffect>();
       // Even i puts the pointer at x 100 and odd i at x 10, so the position changes with every
       // restart and ends at 10 for i = 99.
       restart = [&world](int i) { world.pointer(i % 2 ? 10 : 100, 50); };
       settle = [&world, button] {
         world.run(1);
         EXPECT_EQ(button->transform().localScale(), kRest);
       };
     }},
    {"ImageZoom",
     [](engine::Scene& s, GameObject& canvas, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* picture = EffectWorld::box(s, "Picture", &canvas, {30, 10});
       picture->transform().setLocalScale(kRest);
       auto* zoom = s.createObject("Zoom")->addComponent<ImageZoom>();
       zoom->targetImage = picture->getComponent<engine::ui::Image>();
       zoom->zoomScale = 3;
       // Runs restore, click, click, restore: the second click arrives with a zoom already
       // requested, and the restore may cut one short.
       restart = [zoom](int i) { i % 3 ? zoom->OnPointerClick() : zoom->RestoreOriginalScale(); };
       settle = [&world, zoom, picture] {
         zoom->RestoreOriginalScale();
         world.run(1);
         EXPECT_EQ(picture->transform().localScale(), kRest);
         // The picture rests off the origin, so a zoom that moves it must also bring it back.
         EXPECT_EQ(picture->getComponent<engine::ui::RectTransform>()->anchoredPosition(), (engine::Vec2{30, 10}));
       };
     }},
    {"SpriteZoom",
     [](engine::Scene& s, GameObject&, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* picture = EffectWorld::sprite(s, "Painting", {2, 1, 0});
       picture->transform().setLocalScale(kRest);
       auto* zoom = picture->addComponent<SpriteZoom>();
       zoom->zoomScale = 3;
       // Same rhythm as ImageZoom: every third call, starting with the first, restores.
       restart = [zoom](int i) { i % 3 ? zoom->EmptyClicked() : zoom->RestoreOriginalScale(); };
       settle = [&world, zoom, picture] {
         zoom->RestoreOriginalScale();
         world.run(1);
         EXPECT_EQ(picture->transform().localScale(), kRest);
         EXPECT_EQ(picture->transform().position(), (Vec3{2, 1, 0}));
       };
     }},
    {"SwingThenDisable",
     [](engine::Scene& s, GameObject&, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* leaf = EffectWorld::sprite(s, "Leaf", {2, 1, 0});
       // The effect lives on its own object, so switching it off leaves the leaf active and its
       // position open to checking.
       GameObject* swinger = s.createObject("Swing");
       auto* swing = swinger->addComponent<SwingThenDisable>();
       swing->spriteRendererToSwing = leaf->getComponent<engine::SpriteRenderer>();
       swing->swingDuration = 0.5f;
       restart = [swinger](int) {
         swinger->setActive(false);
         swinger->setActive(true);
       };
       settle = [&world, leaf, swinger] {
         swinger->setActive(false);
         swinger->setActive(true);
         // Half of the 0.5 s swing: the leaf is furthest out, at 2 + 1 = 3. A surviving earlier
         // swing would shift this value or end the swing too soon.
         world.run(0.25);
         EXPECT_EQ(leaf->transform().localPosition(), (Vec3{3, 1, 0})) << "one swing alone, out to one unit";
         world.run(0.25);
         EXPECT_EQ(leaf->transform().localPosition(), (Vec3{2, 1, 0}));
         EXPECT_FALSE(swinger->activeSelf());
       };
     }},
    {"FadeInOutThenDisable",
     [](engine::Scene& s, GameObject& canvas, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* picture = EffectWorld::box(s, "Picture", &canvas);
       picture->addComponent<FadeInOutThenDisable>()->fadeDuration = 0.4f;
       restart = [picture](int) {
         picture->setActive(false);
         picture->setActive(true);
       };
       settle = [&world, picture] {
         picture->setActive(false);
         picture->setActive(true);
         // Fading in and out takes 0.4 s each, 0.8 s together. The picture must still be active
         // one frame before that and inactive on the frame itself.
         world.run(0.8 - EffectWorld::kFrame);
         EXPECT_TRUE(picture->activeSelf()) << "no earlier fade ends it early";
         world.frames(1);
         EXPECT_FALSE(picture->activeSelf());
         EXPECT_EQ(picture->getComponent<engine::ui::Image>()->color().a, 0);
       };
     }},
    {"ImageFlashAndGrow",
     [](engine::Scene& s, GameObject& canvas, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* picture = EffectWorld::box(s, "Picture", &canvas);
       picture->getComponent<engine::ui::Image>()->setColor({0.3f, 0.3f, 0.3f, 1});
       auto* flash = picture->addComponent<ImageFlashAndGrow>();
       restart = [flash, picture](int) {
         flash->flashEff();
         // Checked right after the call, with no frame between: a flash cut off in mid-blend must
         // not pass its tint on as the new base color.
         EXPECT_EQ(picture->getComponent<engine::ui::Image>()->color(), (engine::Color{0.3f, 0.3f, 0.3f, 1}));
       };
       settle = [&world, picture] {
         // Counts from settle, so the scale must still be 1 at 2 s plus the 26 frames since the
         // last restart; growth is complete 2 s later.
         world.run(2);
         EXPECT_EQ(picture->transform().localScale(), (Vec3{1, 1, 1})) << "no earlier flash grows it early";
         world.run(2);
         EXPECT_EQ(picture->transform().localScale(), (Vec3{3, 3, 1}));
       };
     }},
    {"SpriteShake",
     [](engine::Scene& s, GameObject&, EffectWorld& world, auto& restart, auto& settle) {
       GameObject* lamp = EffectWorld::sprite(s, "Lamp", {1, 1, 0});
       auto* shake = s.createObject("Shaker")->addComponent<SpriteShake>();
       shake->spriteRenderer = lamp->getComponent<engine::SpriteRenderer>();
       shake->interval = 0.1f;
       // Toggles the component rather than its object, so this case covers disabling and enabling.
       restart = [shake](int) {
         shake->setEnabled(false);
         shake->setEnabled(true);
       };
       settle = [&world, shake, lamp] {
         world.run(0.1);
         shake->setEnabled(false);
         // Disabling has to put the lamp back immediately; the second check, a second later,
         // catches a shake that is still scheduled.
         EXPECT_EQ(lamp->transform().localPosition(), (Vec3{1, 1, 0}));
         world.run(1);
         EXPECT_EQ(lamp->transform().localPosition(), (Vec3{1, 1, 0}));
       };
     }},
};

INSTANTIATE_TEST_SUITE_P(Restarts, EffectDrift, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DriftCase>& p) { return std::string(p.param.name); });

// The endless effects removed in mid-movement (their object lives on, as when content removes
// the effect): a hundred of each, removed at a hundred different phases, all rest exactly.
TEST(EffectDrift, EndlessEffectsRemovedInMidMovementLeaveTheirObjectsAtRest) {
  EffectWorld world;
  std::vector<GameObject*> breathing, water, cursors, shaken;
  // Holds four entries per round in the order breath, water, cursor, shake. The removal loop
  // relies on that stride, so another kind of effect means changing the 4 there too.
  std::vector<engine::Component*> effects;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    for (int i = 0; i < kRestarts; ++i) {
      GameObject* b = EffectWorld::sprite(s, "Breath");
      b->transform().setLocalScale(kRest);
      effects.push_back(b->addComponent<SmoothBreathing>());
      breathing.push_back(b);
      GameObject* w = EffectWorld::sprite(s, "Water", {0, 0.3f, 0});
      // A resting alpha below 1 exposes an effect that leaves the sprite fully opaque.
      w->getComponent<engine::SpriteRenderer>()->color.a = 0.5f;
      effects.push_back(w->addComponent<CalmWaterEffect>());
      water.push_back(w);
      GameObject* c = EffectWorld::box(s, "Cursor", &canvas, {5, 5});
      auto* tik = s.createObject("Tik")->addComponent<DiaCursorTik>();
      tik->dialogueIndexButton = c->addComponent<engine::ui::Button>();
      tik->endPosition = {40, 40};
      effects.push_back(tik);
      cursors.push_back(c);
      GameObject* picture = EffectWorld::box(s, "Shaken", &canvas);
      auto* shake = s.createObject("Shaker")->addComponent<ImageShake>();
      shake->imageToShake = picture->getComponent<engine::ui::Image>();
      effects.push_back(shake);
      shaken.push_back(picture);
    }
  });
  for (int i = 0; i < kRestarts; ++i) {
    // All effects start together and the gaps add up: round 0 is removed after 1 frame, round 1
    // after 3, round 2 after 6.
    world.frames(gap(i));
    // Destroys the component and not its object, which is still needed for the checks below. Round
    // 2 removes entries 8 to 11.
    for (int k = 0; k < 4; ++k) engine::destroy(effects[i * 4 + k]);
  }
  // Gives anything still running time to move an object away from rest.
  world.frames(60);
  for (int i = 0; i < kRestarts; ++i) {
    EXPECT_EQ(breathing[i]->transform().localScale(), kRest) << i;
    EXPECT_EQ(water[i]->transform().localPosition(), (Vec3{0, 0.3f, 0})) << i;
    EXPECT_EQ(water[i]->getComponent<engine::SpriteRenderer>()->color.a, 0.5f) << i;
    EXPECT_EQ(cursors[i]->getComponent<engine::ui::RectTransform>()->anchoredPosition(), (engine::Vec2{5, 5})) << i;
    EXPECT_EQ(shaken[i]->transform().localEulerAngles(), (Vec3{0, 0, 0})) << i;
  }
  // A leftover tween could happen to sit at the resting value, so the count is checked as well.
  EXPECT_EQ(engine::TweenManager::of(*world.engine).count(), 0u) << "no endless tween outlives its effect";
}

}  // namespace
