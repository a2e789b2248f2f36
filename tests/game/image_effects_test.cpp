/*
 * Plays image effects in a small world whose time moves when a test runs seconds or frames, and
 * looks at the picture at chosen moments. Objects and their references are set up inside the
 * launch callback; after that the tests advance time and compare alpha, colour, position,
 * rotation, scale and active state. Completion events are counted through a Counter bound as a
 * listener. Several tests stop one frame short of a boundary and then step over it, so the timing
 * itself is part of what is checked. Missing references are tested through the number of lines
 * they log.
 */
#include <gtest/gtest.h>

#include "engine/object/lifetime.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/fade_in_out_then_disable.h"
#include "game/effects/image_flash_and_grow.h"
#include "game/effects/image_random_movement.h"
#include "game/effects/image_shake.h"
#include "game/effects/image_zoom.h"
#include "game/effects/sequential_activation.h"
#include "game/effects/sprite_move_left.h"
#include "game/effects/swing_then_disable.h"
#include "tests/game/effect_world.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using test::EffectWorld;

// Counts how often an event is raised. The delegate holds this object's address, so a Counter must
// stay in place for as long as the event it listens to can still fire.
struct Counter {
  int calls = 0;
  void call() { ++calls; }
  engine::Delegate<void()> listener() { return engine::Delegate<void()>::bind<&Counter::call>(this); }
};

float alphaOf(GameObject* o) { return o->getComponent<engine::ui::Image>()->color().a; }

TEST(FadeInOutThenDisable, HoldsAnOpaqueImageThenFadesItOutAndHidesTheObjectAfterTwoSeconds) {
  EffectWorld world;
  GameObject* picture = nullptr;
  Counter finished;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    picture = EffectWorld::box(s, "Picture", &canvas);
    picture->addComponent<FadeInOutThenDisable>()->finishEvent.addListener(finished.listener());
  });
  // The effect leads alpha to 1 in the first second and to 0 in the second one. On an image that
  // is already opaque the first half looks like a hold, which is why alpha is still 1 here.
  world.run(1);
  EXPECT_EQ(alphaOf(picture), 1);
  world.run(0.5);
  EXPECT_GT(alphaOf(picture), 0);
  EXPECT_TRUE(picture->activeSelf());
  // The two-second mark brings three results together: alpha has reached 0, the object is inactive
  // and the event has been raised once.
  world.run(0.5);
  EXPECT_EQ(alphaOf(picture), 0);
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_EQ(finished.calls, 1);
  // Shown again, it plays again from where the image stands (alpha 0).
  picture->setActive(true);
  // Alpha climbs from 0 to 1 this time, which shows that the first half is a real fade in and that
  // a replay takes the full two seconds again.
  world.run(1);
  EXPECT_EQ(alphaOf(picture), 1);
  world.run(1);
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_EQ(finished.calls, 2);
}

TEST(FadeInOutThenDisable, WithoutAnImageItReportsEveryEnablingAndStaysShown) {
  EffectWorld world;
  GameObject* plain = nullptr;
  world.launch([&](engine::Scene& s, GameObject&) {
    plain = s.createObject("Plain");
    plain->addComponent<FadeInOutThenDisable>();
  });
  world.run(3);
  // Switching the object off and on enables the component a second time, so the two reports are
  // one from the launch and one from here. The three seconds that follow outlast the effect's two,
  // and the object must still be shown.
  plain->setActive(false);
  plain->setActive(true);
  world.run(3);
  EXPECT_EQ(world.logCount("ImageToFade is not assigned."), 2);
  EXPECT_TRUE(plain->activeSelf());
}

TEST(ImageFlashAndGrow, FlashesToOneOfItsColoursThenGrowsAfterThreeSecondsAndCallsBackAtOnce) {
  EffectWorld world;
  GameObject* picture = nullptr;
  ImageFlashAndGrow* flash = nullptr;
  Counter finished;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    picture = EffectWorld::box(s, "Picture", &canvas);
    flash = picture->addComponent<ImageFlashAndGrow>();
    flash->onfinish.addListener(finished.listener());
  });
  world.frames(1);
  flash->flashEff();
  // The flashing has settled by 2.7 s. The colour is compared exactly with the list, so the last
  // flash has to end on a listed colour and not on a mixture of two.
  world.run(2.7);
  const engine::Color end = picture->getComponent<engine::ui::Image>()->color();
  const std::vector<engine::Color> colours = flash->flashColors;
  EXPECT_NE(std::find(colours.begin(), colours.end(), end), colours.end()) << "ends on the chosen colour";
  // 2.7 s plus 0.3 s less one frame stops just before the 3.0 s mark, where neither the event nor
  // the growth may have begun.
  world.run(0.3 - EffectWorld::kFrame);
  EXPECT_EQ(finished.calls, 0);
  EXPECT_EQ(picture->transform().localScale(), (Vec3{1, 1, 1}));
  world.frames(1);  // 3.0 s: the growth starts and the list runs in the same frame
  EXPECT_EQ(finished.calls, 1);
  EXPECT_GT(picture->transform().localScale().x, 1);
  // Half a second completes the growth to three times the width and height. Depth stays 1, and the
  // colour reached by the flashing is left alone.
  world.run(0.5);
  EXPECT_EQ(picture->transform().localScale(), (Vec3{3, 3, 1}));
  EXPECT_EQ(picture->getComponent<engine::ui::Image>()->color(), end);
}

TEST(ImageRandomMovement, MovesEveryIntervalToPlacesInsideTheParent) {
  EffectWorld world;
  engine::ui::RectTransform* rect = nullptr;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    // The frame is 400 by 300 and the dot starts at its centre, so the limits checked below are
    // half of each side: 200 across and 150 up or down.
    GameObject* frame = EffectWorld::box(s, "Frame", &canvas, {}, {400, 300});
    GameObject* dot = EffectWorld::box(s, "Dot", frame, {}, {10, 10});
    rect = dot->getComponent<engine::ui::RectTransform>();
    dot->addComponent<ImageRandomMovement>()->moveDuration = 2;  // longer than the interval: moves overlap
  });
  // The interval is one second, so this stops one frame before the first move is due.
  world.run(1 - EffectWorld::kFrame);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{0, 0})) << "the first move starts one interval after start";
  world.run(0.1);
  EXPECT_NE(rect->anchoredPosition(), (engine::Vec2{0, 0}));
  // The position is checked after each frame and not just at the end of a move, so places passed
  // on the way, while moves overlap, have to lie inside the frame too.
  for (int i = 0; i < 600; ++i) {
    world.frames(1);
    const engine::Vec2 p = rect->anchoredPosition();
    ASSERT_LE(std::abs(p.x), 200.0f);
    ASSERT_LE(std::abs(p.y), 150.0f);
  }
}

TEST(ImageRandomMovement, WithoutARectangleAboveItReportsAndStaysStill) {
  EffectWorld world;
  GameObject* dot = nullptr;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    // The dot hangs directly under the canvas here, with no box in between to give it a parent
    // rectangle. Three seconds cover several intervals, yet the report must come once.
    dot = EffectWorld::box(s, "Dot", &canvas);
    dot->addComponent<ImageRandomMovement>();
  });
  world.run(3);
  EXPECT_EQ(world.logCount("must both have RectTransforms"), 1);
  EXPECT_EQ(dot->getComponent<engine::ui::RectTransform>()->anchoredPosition(), (engine::Vec2{0, 0}));
}

TEST(ImageShake, ShakesTheRotationUntilStoppedThenRestsAtZero) {
  EffectWorld world;
  GameObject* picture = nullptr;
  ImageShake* shake = nullptr;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    picture = EffectWorld::box(s, "Picture", &canvas);
    // The effect sits on an object of its own and reaches the picture through imageToShake, so it
    // is the picture's rotation that is read, not the shaker's.
    shake = s.createObject("Shaker")->addComponent<ImageShake>();
    shake->imageToShake = picture->getComponent<engine::ui::Image>();
  });
  world.run(2.3);
  EXPECT_NE(picture->transform().localEulerAngles(), (Vec3{0, 0, 0})) << "still shaking after the first loop";
  // StopShake puts the rotation back to zero at once, without waiting for a frame. The second
  // look, a second later, proves that no movement is left running that would turn the picture
  // again.
  shake->StopShake();
  EXPECT_EQ(picture->transform().localEulerAngles(), (Vec3{0, 0, 0}));
  world.run(1);
  EXPECT_EQ(picture->transform().localEulerAngles(), (Vec3{0, 0, 0}));

  // A second world leaves imageToShake unset and expects one report, even over two frames.
  EffectWorld unset;
  unset.launch([&](engine::Scene& s, GameObject&) { s.createObject("Shaker")->addComponent<ImageShake>(); });
  unset.frames(2);
  EXPECT_EQ(unset.logCount("Image to shake is not assigned."), 1);
}

TEST(ImageZoom, ZoomsWidthAndHeightFromTheCentreAndRestoresPositionAndScale) {
  EffectWorld world;
  GameObject* picture = nullptr;
  ImageZoom* zoom = nullptr;
  Counter zoomed;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    picture = EffectWorld::box(s, "Picture", &canvas, {30, 20});
    // The depth scale of 0.5 differs from the other two so that a zoom which also scaled depth
    // would be noticed.
    picture->transform().setLocalScale({1, 1, 0.5f});
    zoom = s.createObject("Zoom")->addComponent<ImageZoom>();
    zoom->targetImage = picture->getComponent<engine::ui::Image>();
    zoom->zoomScale = 2;
    zoom->onZoom.addListener(zoomed.listener());
  });
  world.frames(1);
  // The world position is taken before the click because the click moves the picture to its
  // parent's centre immediately; the restore must bring back exactly this value.
  const Vec3 before = picture->transform().position();
  zoom->OnPointerClick();
  EXPECT_EQ(world.logCount("Image zoomed."), 1) << "written when the zoom starts";
  EXPECT_EQ(picture->transform().localPosition(), (Vec3{0, 0, 0}));
  // The zoom takes half a second: width and height go from 1 to 2 while depth keeps 0.5, and
  // onZoom has been raised once by then.
  world.run(0.5);
  EXPECT_EQ(picture->transform().localScale(), (Vec3{2, 2, 0.5f}));
  EXPECT_EQ(zoomed.calls, 1);
  // Restoring returns the position at once but the scale over another half second. It does not
  // raise onZoom again, so the count stays at 1.
  zoom->RestoreOriginalScale();
  EXPECT_EQ(picture->transform().position(), before);
  world.run(0.5);
  EXPECT_EQ(picture->transform().localScale(), (Vec3{1, 1, 0.5f}));
  EXPECT_EQ(picture->getComponent<engine::ui::RectTransform>()->anchoredPosition(), (engine::Vec2{30, 20}));
  EXPECT_EQ(zoomed.calls, 1);
}

// A world with a chain of three pictures, of which the first alone is shown once the constructor
// is done. The objects are listed in hand-over order before the chain first runs.
struct Chain {
  EffectWorld world;
  std::vector<GameObject*> pictures;
  SequentialActivation* chain = nullptr;

  Chain() {
    world.launch([&](engine::Scene& s, GameObject& canvas) {
      chain = s.createObject("Chain")->addComponent<SequentialActivation>();
      for (int i = 0; i < 3; ++i) {
        // The middle picture is a sprite and the outer two are canvas images, so each hand-over
        // crosses from one kind of picture to the other.
        GameObject* p = i == 1 ? EffectWorld::sprite(s, "P1") : EffectWorld::box(s, "P" + std::to_string(i), &canvas);
        pictures.push_back(p);
        chain->objects.push_back(p);
      }
    });
    world.frames(1);
  }
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (GameObject* p : pictures) out.push_back(p->activeSelf());
    return out;
  }
};

TEST(SequentialActivation, EachCallHandsOverOnceAndAFourthReportsTheEnd) {
  Chain c;
  EXPECT_EQ(c.shown(), (std::vector<bool>{true, false, false}));
  c.chain->ActivateSequence();
  // A hand-over has two halves of one second each: the old picture fades out and is hidden, then
  // the next one, already active, fades in. After one second P1 is therefore active, and after two
  // it is opaque.
  c.world.run(1);
  EXPECT_EQ(c.shown(), (std::vector<bool>{false, true, false}));
  c.world.run(1);
  EXPECT_EQ(c.pictures[1]->getComponent<engine::SpriteRenderer>()->color.a, 1) << "a sprite fades in as well";
  c.chain->ActivateSequence();
  c.world.run(2);
  EXPECT_EQ(c.shown(), (std::vector<bool>{false, false, true}));
  // The third call has no picture to bring in, so it just takes P2 away. It does not count as
  // running past the end; the fourth call does, and reports it without needing a frame.
  c.chain->ActivateSequence();
  c.world.run(1);
  EXPECT_EQ(c.shown(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(c.world.logCount("No more objects to activate."), 0);
  c.chain->ActivateSequence();
  EXPECT_EQ(c.world.logCount("No more objects to activate."), 1);
}

// Two calls in quick succession would fade the same picture out twice and advance the chain
// twice, skipping a picture: the call during the hand-over is dropped.
TEST(SequentialActivation, ACallDuringAHandOverIsDroppedSoNoObjectIsSkipped) {
  Chain c;
  c.chain->ActivateSequence();
  // Half a second in, P0 is still fading out, so the next call falls inside the hand-over.
  c.world.run(0.5);
  c.chain->ActivateSequence();
  // Three seconds outlast a whole hand-over, so a call that had been queued instead of dropped
  // would have moved the chain on by now. P1 still being shown rules that out.
  c.world.run(3);
  EXPECT_EQ(c.shown(), (std::vector<bool>{false, true, false}));
  c.chain->ActivateSequence();
  c.world.run(2);
  EXPECT_EQ(c.shown(), (std::vector<bool>{false, false, true}));
}

TEST(SwingThenDisable, SwingsOneUnitTowardsTheSignAndBackThenHides) {
  EffectWorld world;
  GameObject* swinger = nullptr;
  GameObject* picture = nullptr;
  Counter finished;
  world.launch([&](engine::Scene& s, GameObject&) {
    picture = EffectWorld::sprite(s, "Leaf", {2, 1, 0});
    swinger = s.createObject("Swing");
    auto* swing = swinger->addComponent<SwingThenDisable>();
    swing->spriteRendererToSwing = picture->getComponent<engine::SpriteRenderer>();
    swing->swingDuration = 1;
    // Just the sign of the distance counts: from x = 2, a distance of -5 leads to x = 1 and not to
    // x = -3.
    swing->swingDistance = -5;
    swing->finishEvent.addListener(finished.listener());
  });
  // With a duration of 1 s, the first half second swings out and the second one swings back. The
  // object that hides at the end is the one carrying the effect, not the picture it moves.
  world.run(0.5);
  EXPECT_EQ(picture->transform().localPosition(), (Vec3{1, 1, 0})) << "one unit left, whatever the distance";
  world.run(0.5);
  EXPECT_EQ(picture->transform().localPosition(), (Vec3{2, 1, 0}));
  EXPECT_FALSE(swinger->activeSelf());
  EXPECT_EQ(finished.calls, 1);

  EffectWorld unset;
  GameObject* lone = nullptr;
  unset.launch([&](engine::Scene& s, GameObject&) {
    lone = s.createObject("Swing");
    lone->addComponent<SwingThenDisable>();
  });
  unset.run(1);
  EXPECT_EQ(unset.logCount("SpriteRendererToSwing is not assigned."), 2) << "when it wakes and when it is enabled";
  EXPECT_TRUE(lone->activeSelf());
}

// An effect removed while its chain of movements runs calls nothing more: no list is invoked and
// no object is hidden by a completion that would reach into the removed effect.
TEST(EffectRemovedMidway, ItsCompletionsAreDroppedSilently) {
  EffectWorld world;
  Counter calls;
  GameObject *fader = nullptr, *swinger = nullptr;
  std::vector<engine::Component*> effects;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    fader = EffectWorld::box(s, "Fader", &canvas);
    auto* fade = fader->addComponent<FadeInOutThenDisable>();
    fade->finishEvent.addListener(calls.listener());
    GameObject* leaf = EffectWorld::sprite(s, "Leaf");
    swinger = s.createObject("Swing");
    auto* swing = swinger->addComponent<SwingThenDisable>();
    swing->spriteRendererToSwing = leaf->getComponent<engine::SpriteRenderer>();
    swing->swingDuration = 1;
    swing->finishEvent.addListener(calls.listener());
    auto* move = EffectWorld::sprite(s, "Cloud")->addComponent<SpriteMoveLeft>();
    move->duration = 1;
    move->onMoveComplete.addListener(calls.listener());
    GameObject* picture = EffectWorld::box(s, "Picture", &canvas);
    auto* zoom = s.createObject("Zoom")->addComponent<ImageZoom>();
    zoom->targetImage = picture->getComponent<engine::ui::Image>();
    zoom->onZoom.addListener(calls.listener());
    // The order matters: the zoom is picked out again below by its index, 3, and cast back to its
    // type.
    effects = {fade, swing, move, zoom};
  });
  // The other effects begin by themselves, while the zoom needs a click. After 0.2 s all four are
  // under way, the shortest of them being the half-second zoom.
  world.frames(1);
  static_cast<ImageZoom*>(effects[3])->OnPointerClick();
  world.run(0.2);
  // The components are destroyed but their objects stay, so the active states can still be read
  // afterwards. The three seconds that follow are longer than any of the four effects would have
  // needed.
  for (engine::Component* effect : effects) engine::destroy(effect);
  world.run(3);
  EXPECT_EQ(calls.calls, 0);
  EXPECT_TRUE(fader->activeSelf());
  EXPECT_TRUE(swinger->activeSelf());
}

}  // namespace
