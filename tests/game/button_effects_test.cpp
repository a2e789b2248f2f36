/*
 * Drives ButtonHoverAndClick and ButtonHoverEffect with simulated pointer moves and clicks, then
 * reads scale, colour, active state and sounds at chosen moments. ButtonScene builds the world for
 * the first effect, and the test of the second effect builds its own smaller one. The tests step
 * the world by seconds or frames, and the frame that delivers an enter or a click already advances
 * the tween. That is why many waits are one kFrame shorter than the tween step they measure.
 */
#include <gtest/gtest.h>

#include "engine/object/lifetime.h"
#include "game/effects/button_hover_and_click.h"
#include "game/effects/button_hover_effect.h"
#include "tests/game/effect_world.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// A button at the screen's centre (100, 50) with the trigger list the component wires into, and
// two linked objects: "Shown" starts hidden, "Hidden" starts shown.
struct ButtonScene {
  test::EffectWorld world;
  GameObject* button = nullptr;
  GameObject* shown = nullptr;
  GameObject* hidden = nullptr;
  GameObject* info = nullptr;
  ButtonHoverAndClick* effect = nullptr;
  int finished = 0;

  void finish() { ++finished; }

  // The flags choose which fields stay unset: without withInfo or withHide the matching pointer on
  // the component is never assigned, which covers its behaviour with a missing object.
  explicit ButtonScene(bool ready = true, bool withInfo = true, bool withHide = true) {
    world.launch([&](engine::Scene& s, GameObject& canvas) {
      button = test::EffectWorld::box(s, "Button", &canvas);
      // A tint that is neither white nor grey lets a test tell a restored colour from a reset one.
      button->getComponent<engine::ui::Image>()->setColor({0.2f, 0.4f, 0.6f, 1});
      button->addComponent<engine::ui::Button>();
      button->addComponent<engine::ui::EventTrigger>();
      shown = test::EffectWorld::box(s, "Shown", &canvas, {60, 0});
      shown->setActive(false);
      hidden = test::EffectWorld::box(s, "Hidden", &canvas, {-60, 0});
      info = test::EffectWorld::box(s, "Info", &canvas, {0, 40});
      effect = button->addComponent<ButtonHoverAndClick>();
      effect->isReady = ready;
      effect->objectToActivate = shown;
      if (withHide) effect->objectToDeactivate = hidden;
      if (withInfo) effect->info = info;
      // The delegate keeps this object's address, so a ButtonScene must stay where it was built
      // and not be copied or moved.
      effect->onfinish.addListener(engine::Delegate<void()>::bind<&ButtonScene::finish>(this));
    });
    world.frames(1);
  }
  Vec3 scale(GameObject* o) const { return o->transform().localScale(); }
  engine::Color colour() const { return button->getComponent<engine::ui::Image>()->color(); }
};

// For values read in the middle of a tween, where float steps add up; values that must be restored
// exactly use EXPECT_EQ instead. A failure is reported at these lines, not at the caller's.
void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// The peak is relative to the scale at entry: 0.8 * 1.1 = 0.88 after 0.15 s, and back to 0.8 after
// 0.3 s.
TEST(ButtonHoverAndClick, HoverBreathesBetweenOneAndATenthMoreAndLeavingSnapsToOne) {
  ButtonScene b;
  b.button->transform().setLocalScale({0.8f, 0.8f, 0.8f});
  b.world.pointer(100, 50);  // enter: the breath starts from 0.8 in this frame's tween advance
  b.world.run(0.15 - test::EffectWorld::kFrame);
  expectNear(b.scale(b.button), {0.88f, 0.88f, 0.88f});
  b.world.run(0.15);
  expectNear(b.scale(b.button), {0.8f, 0.8f, 0.8f});
  // Four more half breaths are two whole cycles, so the scale is at its low point again while the
  // pointer stays on the button.
  b.world.run(0.15 * 4);
  expectNear(b.scale(b.button), {0.8f, 0.8f, 0.8f});
  b.world.pointer(10, 10);
  EXPECT_EQ(b.scale(b.button), (Vec3{1, 1, 1})) << "a resting scale of 0.8 ends at (1, 1, 1) after a hover";
  // Half a second is longer than a whole breath, so a tween still running after the leave would
  // show here.
  b.world.run(0.5);
  EXPECT_EQ(b.scale(b.button), (Vec3{1, 1, 1}));
}

TEST(ButtonHoverAndClick, ANotReadyButtonGreysOnHoverAndItsClickShowsTheInformation) {
  ButtonScene b(false);
  EXPECT_FALSE(b.info->activeSelf()) << "hidden at start";
  b.world.pointer(100, 50);
  // Hovering a button that is not ready replaces its tint with mid grey; leaving must bring back
  // the original 0.2, 0.4, 0.6.
  EXPECT_EQ(b.colour(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  b.world.click(100, 50);
  EXPECT_TRUE(b.info->activeSelf());
  EXPECT_EQ(b.world.sounds(), std::vector<std::string>{"sound_Click"});
  b.world.pointer(10, 10);
  EXPECT_EQ(b.colour(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(b.scale(b.button), (Vec3{1, 1, 1}));
  // One second is well past the 0.6 s a sequence takes, so one started by mistake would have
  // flipped both objects by now.
  b.world.run(1);
  EXPECT_FALSE(b.shown->activeSelf()) << "no sequence";
  EXPECT_TRUE(b.hidden->activeSelf());
}

TEST(ButtonHoverAndClick, ANotReadyClickWithoutInformationOnlyPlaysTheClick) {
  // Not ready and with no info object: the click has nothing to show but must still play its
  // sound.
  ButtonScene b(false, false);
  b.world.click(100, 50);
  EXPECT_EQ(b.world.sounds(), std::vector<std::string>{"sound_Click"});
}

TEST(ButtonHoverAndClick, AReadyClickPulsesBothObjectsAndFlipsThemAfterTwoSteps) {
  ButtonScene b;
  b.world.click(100, 50);
  EXPECT_EQ(b.world.sounds(), std::vector<std::string>{"sound_stepcastle"});
  // The click's frame counts as the first of this step, so this lands on 0.3 s, the peak of the
  // pulse. The object still inactive is scaled too.
  b.world.run(0.3 - test::EffectWorld::kFrame);
  expectNear(b.scale(b.hidden), {1.1f, 1.1f, 1.1f});
  expectNear(b.scale(b.shown), {1.1f, 1.1f, 1.1f});
  // Stops at 0.6 s less one frame, to prove that neither the flip nor the callback comes early.
  b.world.run(0.3 - test::EffectWorld::kFrame);
  EXPECT_FALSE(b.shown->activeSelf());
  EXPECT_EQ(b.finished, 0);
  b.world.frames(1);  // 0.6 s after the click
  EXPECT_TRUE(b.shown->activeSelf());
  EXPECT_FALSE(b.hidden->activeSelf());
  EXPECT_EQ(b.scale(b.shown), (Vec3{1, 1, 1}));
  EXPECT_EQ(b.finished, 1);
}

TEST(ButtonHoverAndClick, WithOnlyTheObjectToShowTheListIsNotInvoked) {
  // With no object to hide, the other one is still shown, but onfinish stays silent: the list
  // belongs to the hide half of the sequence.
  ButtonScene b(true, true, false);
  b.world.click(100, 50);
  b.world.run(0.7);
  EXPECT_TRUE(b.shown->activeSelf());
  EXPECT_EQ(b.finished, 0);
}

// A second click while the sequence runs would start another over it (the objects would flip
// twice and flicker): it only informs until the hide half ends, and then clicks work again.
TEST(ButtonHoverAndClick, AClickDuringTheSequenceOnlyInformsUntilItEnds) {
  ButtonScene b;
  b.world.click(100, 50);
  b.world.run(0.2);
  // Only 0.2 s into the 0.6 s sequence, so this click must show the information and play
  // sound_Click instead of sound_stepcastle.
  b.world.click(100, 50);
  EXPECT_TRUE(b.info->activeSelf());
  b.world.run(0.5);
  EXPECT_TRUE(b.shown->activeSelf());
  EXPECT_FALSE(b.hidden->activeSelf());
  EXPECT_EQ(b.finished, 1);
  EXPECT_EQ(b.world.sounds(), (std::vector<std::string>{"sound_stepcastle", "sound_Click"}));
  // The sequence flips whatever state each object is in, so a second full run puts both back as
  // they started and finishes once more.
  b.world.click(100, 50);
  b.world.run(0.7);
  EXPECT_FALSE(b.shown->activeSelf());
  EXPECT_TRUE(b.hidden->activeSelf());
  EXPECT_EQ(b.finished, 2);
}

TEST(ButtonHoverAndClick, AnObjectDestroyedDuringTheSequenceEndsItQuietly) {
  ButtonScene b;
  b.world.click(100, 50);
  b.world.run(0.1);
  // Destroyed 0.1 s into its pulse: the hide half cannot complete, so onfinish is not invoked,
  // while the show half carries on to its end.
  engine::destroy(b.hidden);
  b.world.run(0.7);
  EXPECT_EQ(b.finished, 0);
  EXPECT_TRUE(b.shown->activeSelf());
  // A button still blocked by the broken sequence would answer with sound_Click, so the last sound
  // tells the two cases apart.
  b.world.click(100, 50);
  EXPECT_EQ(b.world.sounds().back(), "sound_stepcastle") << "the button takes clicks again";
}

TEST(ButtonHoverEffect, EnteringPulsesToATenthMoreAndBackLeavingReturnsToRest) {
  test::EffectWorld world;
  GameObject* button = nullptr;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    button = test::EffectWorld::box(s, "Button", &canvas);
    // An uneven resting scale shows that the pulse multiplies each axis, to 2.2, 2.2 and 1.1, and
    // returns to this scale rather than to one.
    button->transform().setLocalScale({2, 2, 1});
    button->addComponent<engine::ui::Button>();
    button->addComponent<ButtonHoverEffect>();
  });
  world.frames(1);
  world.pointer(100, 50);
  world.run(0.1 - test::EffectWorld::kFrame);
  expectNear(button->transform().localScale(), {2.2f, 2.2f, 1.1f});
  world.run(0.1);
  EXPECT_EQ(button->transform().localScale(), (Vec3{2, 2, 1}));
  // In and out within the pulse: both steps write, and all end at the resting scale.
  world.pointer(10, 10);
  world.pointer(100, 50);
  world.pointer(10, 10);
  world.run(0.3);
  EXPECT_EQ(button->transform().localScale(), (Vec3{2, 2, 1}));
}

}  // namespace
