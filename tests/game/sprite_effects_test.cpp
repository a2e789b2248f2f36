/*
 * Runs small visual effects in a scene with a stepped clock and checks positions, scales and alpha
 * at chosen moments. In each test a scene is built inside launch(), time moves by whole frames or
 * seconds, and the transforms are then read back. Timing is the point of most checks, so they sit
 * on the frame where a movement ends or turns, at 60 frames per second.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/calm_water_effect.h"
#include "game/effects/dia_cursor_tik.h"
#include "game/effects/particle_manger.h"
#include "game/effects/smooth_breathing.h"
#include "game/effects/sprite_move_left.h"
#include "game/effects/sprite_shake.h"
#include "game/effects/sprite_zoom.h"
#include "game/effects/title_awake.h"
#include "tests/game/effect_world.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using test::EffectWorld;

// Compares each axis on its own, so a failure shows which one is off. The tolerance absorbs float
// error in interpolated values.
void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(SpriteMoveLeft, MovesToMinusLocalXMinusTheDistanceAndCallsBack) {
  EffectWorld world;
  GameObject* mover = nullptr;
  int done = 0;
  // The delegate keeps a pointer to `listener`, which lives on the test's stack beside the counter
  // it increments.
  struct Done {
    int* n;
    void call() { ++*n; }
  } listener{&done};
  world.launch([&](engine::Scene& s, GameObject&) {
    mover = EffectWorld::sprite(s, "Cloud", {2, 1, 0});
    auto* move = mover->addComponent<SpriteMoveLeft>();
    move->moveDistance = 3;
    move->duration = 1;
    move->onMoveComplete.addListener(engine::Delegate<void()>::bind<&Done::call>(&listener));
  });
  // Stops one frame short of the one-second duration to show that the callback does not come
  // early; the next frame completes the move.
  world.run(1 - EffectWorld::kFrame);
  EXPECT_EQ(done, 0);
  world.frames(1);
  // The target is the negated start x less the distance: -2 - 3 = -5, not 2 - 3 = -1. Y and Z keep
  // their values.
  EXPECT_EQ(mover->transform().position(), (Vec3{-5, 1, 0}));
  EXPECT_EQ(done, 1);
}

TEST(SpriteZoom, AnEmptyTapJumpsToTheOriginAndZoomsRestoreJumpsBack) {
  EffectWorld world;
  GameObject* picture = nullptr;
  SpriteZoom* zoom = nullptr;
  world.launch([&](engine::Scene& s, GameObject&) {
    picture = EffectWorld::sprite(s, "Painting", {3, -1, 0});
    picture->transform().setLocalScale({0.5f, 0.5f, 1});
    zoom = picture->addComponent<SpriteZoom>();
    zoom->zoomScale = 4;
  });
  world.frames(1);
  // The position changes inside the call, so it is checked before time passes, while the scale
  // needs the half second below.
  zoom->EmptyClicked();
  EXPECT_EQ(picture->transform().position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(world.logCount("Target move."), 1);
  EXPECT_EQ(world.logCount("空点"), 0) << "the zoom replaces the plain empty tap";
  world.run(0.5);
  // The zoom multiplies the authored scale on all three axes: 0.5 · 4 = 2 for X and Y, and 1 · 4 =
  // 4 for Z.
  EXPECT_EQ(picture->transform().localScale(), (Vec3{2, 2, 4}));
  // Restoring mirrors the zoom: the position is back at once, and the scale follows over time to
  // the authored 0.5, not to 1.
  zoom->RestoreOriginalScale();
  EXPECT_EQ(picture->transform().position(), (Vec3{3, -1, 0}));
  world.run(0.5);
  EXPECT_EQ(picture->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
}

TEST(TitleAwake, PopsByATenthAndReturnsWithinAFifthOfASecond) {
  EffectWorld world;
  GameObject* title = nullptr;
  world.launch([&](engine::Scene& s, GameObject&) {
    title = EffectWorld::sprite(s, "Title");
    title->transform().setLocalScale({2, 2, 1});
    title->addComponent<TitleAwake>();
  });
  // The middle of the pop, where the scale is a tenth larger: 2 · 1.1 = 2.2, and 1.1 for Z. A
  // further tenth of a second brings back the authored scale exactly.
  world.run(0.1);
  expectNear(title->transform().localScale(), {2.2f, 2.2f, 1.1f});
  world.run(0.1);
  EXPECT_EQ(title->transform().localScale(), (Vec3{2, 2, 1}));
}

TEST(CalmWaterEffect, BobsBetweenPlusAndMinusTheAmplitudeAndCreepsTheAlphaUp) {
  EffectWorld world;
  GameObject* water = nullptr;
  world.launch([&](engine::Scene& s, GameObject&) {
    water = EffectWorld::sprite(s, "Water", {1, 0, 0});
    water->getComponent<engine::SpriteRenderer>()->color.a = 0.5f;
    water->addComponent<CalmWaterEffect>();
  });
  // Reads the live transform on each call, so the same lambda serves every sample in the loop.
  const auto y = [&] { return water->transform().localPosition().y; };
  const auto alpha = [&] { return water->getComponent<engine::SpriteRenderer>()->color.a; };
  world.frames(1);
  // The first pulse comes at game time 1/60 s: t = (1/60 / 2) · 2π, below the amplitude 0.1,
  // where the ping-pong is t itself.
  EXPECT_NEAR(alpha(), 0.5f + (1.0 / 60) / 2 * 2 * 3.14159265358979, 1e-6);
  world.run(1 - EffectWorld::kFrame);
  EXPECT_NEAR(y(), 0.05f, 1e-6);
  // Both start outside the expected ±0.05 on the far side, so the first sample replaces them. The
  // loop then covers 240 frames, four seconds.
  float low = 1, high = -1;
  for (int i = 0; i < 240; ++i) {
    world.frames(1);
    low = std::min(low, y());
    high = std::max(high, y());
  }
  EXPECT_NEAR(low, -0.05f, 1e-6);
  EXPECT_NEAR(high, 0.05f, 1e-6);
  EXPECT_EQ(water->transform().localPosition().x, 1) << "only Y moves";
  // Bounds only: after several seconds the alpha has risen above its authored 0.5 and has not
  // passed full opacity.
  EXPECT_GT(alpha(), 0.5f);
  EXPECT_LE(alpha(), 1);
}

TEST(SpriteShake, JoltsForAQuarterSecondRestsAQuarterThenPausesASecond) {
  EffectWorld world;
  GameObject* picture = nullptr;
  world.launch([&](engine::Scene& s, GameObject&) {
    picture = EffectWorld::sprite(s, "Lamp", {1, 1, 0});
    // The shaker sits on its own object and moves the one that owns the referenced renderer.
    s.createObject("Shaker")->addComponent<SpriteShake>()->spriteRenderer =
        picture->getComponent<engine::SpriteRenderer>();
  });
  const Vec3 jolted{1.1f, 1.1f, 0};
  std::vector<int> joltedFrames;
  for (int frame = 1; frame <= 200; ++frame) {
    world.frames(1);
    // Exact comparison on purpose: a frame is either fully jolted or fully at rest, and a position
    // in between fails with its frame number.
    if (picture->transform().localPosition() == jolted)
      joltedFrames.push_back(frame);
    else
      ASSERT_EQ(picture->transform().localPosition(), (Vec3{1, 1, 0})) << "frame " << frame;
  }
  // 15 frames of jolt from the first, then 15 at rest, a 60-frame pause, and the next jolt.
  ASSERT_EQ(joltedFrames.size(), 45u);
  // One cycle is 15 + 15 + 60 = 90 frames, so jolts begin at frames 1, 91 and 181. Entries 0 to 14
  // are the first jolt, 15 opens the second and 30 the third; the 200 frames hold all three, 45 in
  // total.
  EXPECT_EQ(joltedFrames.front(), 1);
  EXPECT_EQ(joltedFrames[14], 15);
  EXPECT_EQ(joltedFrames[15], 91);
  EXPECT_EQ(joltedFrames[30], 181);

  EffectWorld unset;
  unset.launch([&](engine::Scene& s, GameObject&) { s.createObject("Shaker")->addComponent<SpriteShake>(); });
  // Three seconds are far more than one cycle, so a count of one shows that the warning is not
  // repeated as time goes on.
  unset.run(3);
  EXPECT_EQ(unset.logCount("SpriteShake: SpriteRenderer component is not assigned."), 1);
}

TEST(SmoothBreathing, GrowsUniformlyByTheXAmplitudeAndOnlyWhenAskedToLoop) {
  EffectWorld world;
  GameObject* breathing = nullptr;
  GameObject* still = nullptr;
  world.launch([&](engine::Scene& s, GameObject&) {
    breathing = EffectWorld::sprite(s, "Breathing");
    // Y and Z are given a very different amplitude, so using them would show: the scale would not
    // be 1.02 on the three axes.
    breathing->addComponent<SmoothBreathing>()->scaleAmp = {0.02f, 0.5f, 0.5f};
    still = EffectWorld::sprite(s, "Still");
    // Any value but -1 is meant by the field's name to stop the loop; 0 is the one tried, and the
    // sprite then does not move at all.
    still->addComponent<SmoothBreathing>()->loopWhenValueEqualsNegativeOne = 0;
  });
  // Each half of the breath lasts 1.5 s: out to 1.02, back to 1, then out again, which shows that
  // it repeats.
  world.run(1.5);
  expectNear(breathing->transform().localScale(), {1.02f, 1.02f, 1.02f}, 1e-6f);
  world.run(1.5);
  expectNear(breathing->transform().localScale(), {1, 1, 1}, 1e-6f);
  world.run(1.5);
  expectNear(breathing->transform().localScale(), {1.02f, 1.02f, 1.02f}, 1e-6f);
  EXPECT_EQ(still->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST(DiaCursorTik, BobsBetweenWhereItStartsAndTheEndIgnoringTheStartField) {
  EffectWorld world;
  GameObject* cursor = nullptr;
  world.launch([&](engine::Scene& s, GameObject& canvas) {
    cursor = EffectWorld::box(s, "Cursor", &canvas, {10, 0});
    auto* tik = s.createObject("Tik")->addComponent<DiaCursorTik>();
    tik->dialogueIndexButton = cursor->addComponent<engine::ui::Button>();
    // A start position far from the cursor: if it were used, the cursor would not return to (10,
    // 0), where it was placed.
    tik->startPosition = {-500, -500};
    tik->endPosition = {10, -8};
  });
  // One second per leg: down to the end, back to the starting place, and down again.
  world.run(1);
  expectNear(cursor->transform().localPosition(), {10, -8, 0});
  world.run(1);
  expectNear(cursor->transform().localPosition(), {10, 0, 0});
  world.run(1);
  expectNear(cursor->transform().localPosition(), {10, -8, 0});
}

TEST(ParticleManger, TheLastWokenManagerStartsAndStopsTheRedDust) {
  EffectWorld world;
  engine::ParticleEffect* dust = nullptr;
  world.launch([&](engine::Scene& s, GameObject&) {
    GameObject* effect = s.createObject("Dust");
    dust = effect->addComponent<engine::ParticleEffect>();
    // Turned off so that the dust can only be playing because RedDustPlay() started it.
    dust->playOnAwake = false;
    s.createObject("Particles")->addComponent<ParticleManger>()->particleRedDust = dust;
  });
  ASSERT_NE(ParticleManger::instance, nullptr);
  ParticleManger::instance->RedDustPlay();
  world.run(0.5);
  EXPECT_TRUE(dust->isPlaying());
  EXPECT_GT(dust->aliveCount(), 0u);
  // isPlaying() must turn false in the same frame, with no step in between.
  ParticleManger::instance->RedDustStop();
  EXPECT_FALSE(dust->isPlaying());
}

}  // namespace
