/*
 * Checks tweens in a small world that advances in frames of 0.1 s, so expected values can be
 * worked out by counting frames. A test creates a tween on an object or component, sets it up
 * through chained calls, steps some frames and reads the target back. The returned handle can
 * outlive its tween and then reports it as no longer alive. Most tests use linear easing to keep
 * the arithmetic plain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "support/tween_world.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;
using test::TweenWorld;

// Allows for float rounding in values that are still on their way; where a result must be exact,
// the tests compare with EXPECT_EQ.
constexpr float kTolerance = 1e-4f;

// Loops -----------------------------------------------------------------------------------------

struct LoopCase {
  const char* name;
  // -1 repeats without end.
  int loops;
  LoopType type;
  std::vector<float> expected;  // local x after frames 1, 2, …, from 0 towards 1 over 0.25 s
  bool aliveAfter;
  // GoogleTest finds this by argument lookup and prints the name for a failing case, not the raw
  // bytes of the struct.
  friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoops : public testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, ValuesAtChosenFrames) {
  TweenWorld w;
  const LoopCase& c = GetParam();
  Tween t = w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.25f).ease(Ease::Linear).loops(c.loops, c.type);
  for (size_t frame = 0; frame < c.expected.size(); ++frame) {
    w.frames(1);
    EXPECT_NEAR(w.x(), c.expected[frame], kTolerance) << "frame " << frame + 1;
  }
  // A tween that has run all its loops is removed on its own, so only the endless cases are still
  // alive here.
  EXPECT_EQ(t.alive(), c.aliveAfter);
}

// Frame 5 ends at 0.5 s, a loop boundary: loop 2 of a longer loop begins there.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    testing::Values(
        LoopCase{"Once", 1, LoopType::Restart, {0.4f, 0.8f, 1, 1}, false},
        LoopCase{"RestartTwice", 2, LoopType::Restart, {0.4f, 0.8f, 0.2f, 0.6f, 1, 1}, false},
        LoopCase{"YoyoTwiceEndsAtStart", 2, LoopType::Yoyo, {0.4f, 0.8f, 0.8f, 0.4f, 0, 0}, false},
        LoopCase{"YoyoThrice", 3, LoopType::Yoyo, {0.4f, 0.8f, 0.8f, 0.4f, 0, 0.4f, 0.8f, 1, 1}, false},
        LoopCase{"RestartForever",
                 -1,
                 LoopType::Restart,
                 {0.4f, 0.8f, 0.2f, 0.6f, 0, 0.4f, 0.8f, 0.2f, 0.6f, 0, 0.4f},
                 true},
        LoopCase{
            "YoyoForever", -1, LoopType::Yoyo, {0.4f, 0.8f, 0.8f, 0.4f, 0, 0.4f, 0.8f, 0.8f, 0.4f, 0, 0.4f}, true}));

TEST(Tween, DefaultEasingIsQuadOut) {
  TweenWorld w;
  w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.4f);
  w.frames(2);
  // Half the duration has passed, and 1 - (1 - 0.5)² is 0.75. The literal below pins the curve
  // itself, which comparing with evaluate() alone would not.
  EXPECT_NEAR(w.x(), engine::evaluate(Ease::OutQuad, 0.5f), kTolerance);
  EXPECT_NEAR(w.x(), 0.75f, kTolerance);
}

// Start value -----------------------------------------------------------------------------------

struct StartCase {
  const char* name;
  float delay;
  int moveAfterFrames;  // the object is put at x = 5 after this many frames
  float expected;       // x after one more frame
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class TweenStartValue : public testing::TestWithParam<StartCase> {};

TEST_P(TweenStartValue, IsReadWhenTheTweenFirstPlays) {
  TweenWorld w;
  const StartCase& c = GetParam();
  w.tweens.localMoveAxis(w.object, engine::Axis::X, 10, 1).ease(Ease::Linear).delay(c.delay);
  // Zero frames means the object is moved before the tween has advanced at all.
  w.frames(c.moveAfterFrames);
  w.setX(5);
  w.frames(1);
  EXPECT_NEAR(w.x(), c.expected, kTolerance);
}

// From 5 towards 10, one frame covers a tenth of the way, giving 5.5. With the delay of 0.15 s,
// the second frame has 0.05 s left to play, giving 5.25. A tween that had already started at 0 is
// at 2 after two frames, whatever was written in between.
INSTANTIATE_TEST_SUITE_P(Cases, TweenStartValue,
                         testing::Values(
                             // Moved between creation and the first advance: starts from 5.
                             StartCase{"MovedBeforeFirstAdvance", 0, 0, 5.5f},
                             // Moved during the delay: starts from 5 when the delay is over; the
                             // frame that ends the delay plays what is left of it.
                             StartCase{"MovedDuringDelay", 0.15f, 1, 5.25f},
                             // Moved after it started: the tween overwrites, from its own start.
                             StartCase{"MovedAfterStart", 0, 1, 2}));

TEST(Tween, GivenStartValueIsNotRead) {
  TweenWorld w;
  w.setX(7);
  // Had the tween read the 7, it would stand at 4 after half its time instead of 0.5.
  w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1).ease(Ease::Linear).from(0.0f);
  w.frames(5);
  EXPECT_NEAR(w.x(), 0.5f, kTolerance);
}

// Completion ------------------------------------------------------------------------------------

TEST(Tween, CompletionRunsOnceAfterTheFinalValueInStartOrder) {
  TweenWorld w;
  struct Log {
    TweenWorld* world;
    std::vector<std::string> lines;
    // Puts the position into the text, so the log shows that the end value was already written
    // when the callback ran.
    void first() { lines.push_back("first x=" + std::to_string(static_cast<int>(world->x()))); }
    void note(const char* what) { lines.push_back(what); }
  } log{&w, {}};
  engine::GameObject* o = w.object;
  // This tween and the next end in the same frame, so the log also fixes the order of their
  // callbacks. The endless one finishes many loops without a line, which shows that completion is
  // not reported per loop.
  w.tweens.localMoveAxis(o, engine::Axis::X, 3, 0.2f).onComplete(engine::Callback::bind<&Log::first>(&log));
  w.tweens.localMoveAxis(o, engine::Axis::Y, 2, 0.2f).onComplete(engine::Callback::bind<&Log::note>(&log, "second"));
  w.tweens.localMoveAxis(o, engine::Axis::Z, 1, 0.1f)
      .loops(-1)
      .onComplete(engine::Callback::bind<&Log::note>(&log, "endless"));
  w.frames(1);
  EXPECT_TRUE(log.lines.empty());
  // Both tweens end in the first of these frames; the others would expose a callback that runs
  // again.
  w.frames(5);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"first x=3", "second"}));
  EXPECT_EQ(w.tweens.count(), 1u);  // the endless one
}

TEST(Tween, ChainedFromCompletionPlaysFromTheNextAdvance) {
  TweenWorld w;
  struct Chain {
    TweenWorld* world;
    // Stays at -1 if the callback never runs, which the check for 1 below would catch.
    float xWhenChained = -1;
    // Creates a tween while the world is still advancing tweens. The new one must not play in that
    // same frame.
    void chain() {
      xWhenChained = world->x();
      world->tweens.localMoveAxis(world->object, engine::Axis::X, 0, 0.2f).ease(Ease::Linear);
    }
  } chain{&w};
  w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f)
      .ease(Ease::Linear)
      .onComplete(engine::Callback::bind<&Chain::chain>(&chain));
  w.frames(2);
  EXPECT_NEAR(chain.xWhenChained, 1, kTolerance);
  EXPECT_NEAR(w.x(), 1, kTolerance);  // the chained tween has not played yet
  w.frames(1);
  // From 1 down to 0 in 0.2 s, so the first frame of its own brings it halfway.
  EXPECT_NEAR(w.x(), 0.5f, kTolerance);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0, kTolerance);
}

// Surviving tweens ------------------------------------------------------------------------------

TEST(Tween, SurvivingTweenReplaysBackwardsFromWhereItStands) {
  TweenWorld w;
  test::CallLog completions;
  Tween t = w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1)
                .ease(Ease::Linear)
                .autoKill(false)
                .onComplete(completions.counter());
  w.frames(5);
  t.pause();
  // These frames pass while paused and must not count, so going back starts from 0.5.
  w.frames(3);
  EXPECT_NEAR(w.x(), 0.5f, kTolerance);
  t.playBackwards();
  w.frames(2);
  EXPECT_NEAR(w.x(), 0.3f, kTolerance);
  // Only 0.3 s remain before the start, so the extra frame must stop at 0 and not run past it.
  w.frames(4);
  EXPECT_NEAR(w.x(), 0, kTolerance);
  EXPECT_TRUE(t.alive());
  EXPECT_FALSE(t.isPlaying());  // rewound: it stops at the start
  t.playForward();
  w.frames(12);
  EXPECT_NEAR(w.x(), 1, kTolerance);
  EXPECT_TRUE(t.isComplete());
  // Reaching the start backwards did not count as a completion; only the forward run did.
  EXPECT_EQ(completions.count, 1);
  t.restart();
  w.frames(2);
  EXPECT_NEAR(w.x(), 0.2f, kTolerance);
}

TEST(Tween, PausedSlideTakesItsStartWhenFirstPlayedAndSlidesBack) {
  // A panel hidden by one tween, with a second kept paused to slide it in and out on demand.
  TweenWorld w;
  w.tweens.localMove(w.object, {-400, 0, 0}, 0.5f);
  // Paused before the first frame, so its start is not read here, where x is still 0.
  Tween slide = w.tweens.localMove(w.object, {-90, 0, 0}, 0.3f).autoKill(false).pause();
  w.frames(10);
  EXPECT_NEAR(w.x(), -400, kTolerance);
  // Returns how many tweens it set going. The hiding tween has finished and gone, so only the
  // slide is left, and it now reads -400 as its start.
  EXPECT_EQ(w.tweens.playForward(w.object), 1);
  // One frame more than the 0.3 s need; because the slide is kept after completing, it can still
  // be sent back.
  w.frames(4);
  EXPECT_NEAR(w.x(), -90, kTolerance);
  w.tweens.playBackwards(w.object);
  w.frames(1);
  EXPECT_GT(w.x(), -400);
  EXPECT_LT(w.x(), -90);
  w.frames(3);
  EXPECT_NEAR(w.x(), -400, kTolerance);
  EXPECT_TRUE(slide.alive());
}

// Kill ------------------------------------------------------------------------------------------

struct KillCase {
  const char* name;
  // True jumps to the end value and runs the completion callback; false leaves the object where it
  // is and runs nothing.
  bool complete;
  float expectedX;
  int expectedCompletions;
  friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
};

class TweenKill : public testing::TestWithParam<KillCase> {};

TEST_P(TweenKill, StopsWhereItStandsOrCompletes) {
  TweenWorld w;
  test::CallLog completions;
  Tween t =
      w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1).ease(Ease::Linear).onComplete(completions.counter());
  w.frames(4);
  t.kill(GetParam().complete);
  EXPECT_FALSE(t.alive());
  // The tween would have ended within these frames, so an unchanged x and count show that it has
  // really stopped.
  w.frames(10);
  EXPECT_NEAR(w.x(), GetParam().expectedX, kTolerance);
  EXPECT_EQ(completions.count, GetParam().expectedCompletions);
  EXPECT_EQ(w.tweens.count(), 0u);
  t.kill(true);  // a dead handle does nothing
  EXPECT_EQ(completions.count, GetParam().expectedCompletions);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenKill,
                         testing::Values(KillCase{"WhereItStands", false, 0.4f, 0}, KillCase{"Complete", true, 1, 1}));

TEST(Tween, KillWithCompleteEndsAnEndlessTweenWithItsLoop) {
  TweenWorld w;
  test::CallLog completions;
  Tween t = w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.25f)
                .ease(Ease::Linear)
                .loops(-1, LoopType::Yoyo)
                .onComplete(completions.counter());
  // At 0.3 s the second loop is under way. Completing means finishing that loop, and a yoyo's
  // second loop ends back at the start, so x becomes 0 and not 1.
  w.frames(3);  // in the second loop, going back
  t.kill(true);
  EXPECT_NEAR(w.x(), 0, kTolerance);
  EXPECT_EQ(completions.count, 1);
}

TEST(Tween, PerTargetKillAndPlay) {
  TweenWorld w;
  engine::GameObject* other = w.scene.createObject("Other");
  w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1).ease(Ease::Linear);
  w.tweens.scale(w.object, {2, 2, 2}, 1).ease(Ease::Linear).autoKill(false);
  w.tweens.localMoveAxis(other, engine::Axis::X, 1, 1).ease(Ease::Linear);
  w.frames(3);
  EXPECT_EQ(w.tweens.count(w.object), 2);
  // The count covers position and scale alike, and a tween with autoKill(false) is killed like the
  // others.
  EXPECT_EQ(w.tweens.kill(w.object), 2);
  EXPECT_EQ(w.tweens.count(w.object), 0);
  w.frames(2);
  EXPECT_NEAR(w.x(), 0.3f, kTolerance);
  EXPECT_NEAR(w.object->transform().localScale().x, 1.3f, kTolerance);
  // The other object's tween went on through all five frames.
  EXPECT_NEAR(other->transform().localPosition().x, 0.5f, kTolerance);

  // Starts from 1.3, where the kill left the scale, so 0.7 is covered in exactly five frames.
  w.tweens.scale(w.object, {2, 2, 2}, 0.5f).ease(Ease::Linear).autoKill(false);
  w.frames(5);
  EXPECT_EQ(w.tweens.playBackwards(w.object), 1);
  w.frames(2);
  EXPECT_NEAR(w.object->transform().localScale().x, 1.72f, kTolerance);  // from 1.3 to 2, back 2/5
  // Turns around from 1.72 without starting over: one frame adds a fifth of 0.7, which gives 1.86.
  w.tweens.playForward(w.object);
  w.frames(1);
  EXPECT_NEAR(w.object->transform().localScale().x, 1.86f, kTolerance);
  EXPECT_EQ(w.tweens.kill(w.object, true), 1);
  EXPECT_NEAR(w.object->transform().localScale().x, 2, kTolerance);
}

// Time ------------------------------------------------------------------------------------------

TEST(Tween, RealTimeRunsUnderTimeScaleZeroAndGameTimeWaits) {
  TweenWorld w;
  auto* source = w.object->addComponent<test::Tinted>();
  engine::GameObject* other = w.scene.createObject("Other");
  w.engine.clock().setTimeScale(0);
  // Real time keeps running while the time scale is 0, so two frames cover 0.2 of 0.5 s.
  w.tweens.fromTo<&test::Tinted::setVolume>(source, 0.0f, 1.0f, 0.5f).ease(Ease::Linear).realTime();
  w.tweens.localMoveAxis(other, engine::Axis::X, 1, 0.5f).ease(Ease::Linear);
  w.frames(2);
  EXPECT_NEAR(source->volume, 0.4f, kTolerance);
  EXPECT_EQ(other->transform().localPosition().x, 0);
  // The two stopped frames are not made up for: the next one moves the other object by a single
  // frame's share, 0.2.
  w.engine.clock().setTimeScale(1);
  w.frames(1);
  EXPECT_NEAR(other->transform().localPosition().x, 0.2f, kTolerance);
}

TEST(Tween, DelayedCallRunsOnceAfterRealSeconds) {
  TweenWorld w;
  // Given the clock, the log adds the frame to each line, so the check covers when the call ran as
  // well as how often.
  test::CallLog calls{&w.engine.clock()};
  w.engine.clock().setTimeScale(0);
  // Counts real seconds without being asked to: the time scale is 0 here. Frame 3 ends at 0.3 s,
  // too early, so the call comes in frame 4.
  w.tweens.delayedCall(0.35f, calls.line("call"));
  w.frames(10);
  EXPECT_EQ(calls.lines, std::vector<std::string>{"call@4"});
  EXPECT_EQ(w.tweens.count(), 0u);
}

TEST(Tween, KilledDelayedCallNeverRuns) {
  TweenWorld w;
  test::CallLog calls;
  Tween call = w.tweens.delayedCall(0.2f, calls.counter());
  // Stops one frame short of the 0.2 s, so the call is still pending when it is killed.
  w.frames(1);
  call.kill();
  w.frames(5);
  EXPECT_EQ(calls.count, 0);
}

// Values through accessors ----------------------------------------------------------------------

TEST(Tween, AnyComponentValueThroughGetterAndSetterAlphaAboveOne) {
  TweenWorld w;
  auto* tinted = w.object->addComponent<test::Tinted>();
  tinted->setColor({1, 1, 1, 0});
  // The getter supplies the start value and the setter receives each new one, so a component
  // property can be tweened without the tween system knowing its type.
  w.tweens.to<&test::Tinted::color, &test::Tinted::setColor>(tinted, engine::Color{0, 0.5f, 1, 0}, 0.2f)
      .ease(Ease::Linear);
  // Overlaps with the colour tween, which also writes alpha and would hold it at 0. After one
  // frame this one has covered a quarter of the way to 2, giving 0.5.
  w.tweens.to<&test::Tinted::alpha, &test::Tinted::setAlpha>(tinted, 2.0f, 0.4f).ease(Ease::Linear);
  w.frames(1);
  const engine::Color c = tinted->color();
  EXPECT_NEAR(c.g, 0.75f, kTolerance);
  EXPECT_NEAR(c.a, 0.5f, kTolerance);  // started later, the alpha tween writes last
  w.frames(4);
  // Alpha ends at 2: values above 1 pass through the tween without being limited.
  EXPECT_EQ(tinted->color(), (engine::Color{0, 0.5f, 1, 2}));
}

TEST(Tween, WorldPositionAndWorldXThroughTheParent) {
  TweenWorld w;
  engine::GameObject* child = w.scene.createObject("Child");
  child->setParent(w.object);
  // With the parent at x = 10, the world target of 4 means a local x of -6.
  w.object->transform().setLocalPosition({10, 0, 0});
  w.tweens.move(child, {4, 6, 0}, 0.2f);
  w.frames(2);
  EXPECT_EQ(child->transform().position(), (Vec3{4, 6, 0}));
  EXPECT_NEAR(child->transform().localPosition().x, -6, kTolerance);
  // Changes world x alone, so the y of 6 left by the previous move has to survive.
  w.tweens.moveX(child, -5, 0.1f);
  w.frames(1);
  EXPECT_NEAR(child->transform().position().x, -5, kTolerance);
  EXPECT_NEAR(child->transform().position().y, 6, kTolerance);
}

TEST(Tween, EndValuesAreExact) {
  TweenWorld w;
  w.setX(0.1f);
  // OutBack overshoots and comes back, and adding a float difference to the start can miss the end
  // by a rounding step. The exact comparison therefore requires the last frame to deliver the
  // given value itself.
  w.tweens.localMove(w.object, {0.3f, 0.7f, -1.9f}, 0.3f).ease(Ease::OutBack);
  w.tweens.rotateZ(w.object, 33.3f, 0.3f).ease(Ease::InOutSine);
  w.frames(3);
  EXPECT_EQ(w.object->transform().localPosition(), (Vec3{0.3f, 0.7f, -1.9f}));
  EXPECT_EQ(w.object->transform().localEulerAngles().z, 33.3f);
}

// Destroyed targets -----------------------------------------------------------------------------

struct DestroyCase {
  const char* name;
  int framesBeforeDestroy;
  // Selects which of the two objects dies; the tween has to go in either case.
  bool destroyGuardOnly;  // destroy the linked object instead of the target
  friend void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }
};

class TweenDestroyedTarget : public testing::TestWithParam<DestroyCase> {};

TEST_P(TweenDestroyedTarget, IsDroppedSilently) {
  TweenWorld w;
  engine::log::Capture capture;
  engine::GameObject* target = w.scene.createObject("Target");
  engine::GameObject* guard = w.scene.createObject("Guard");
  test::CallLog completions;
  // Linking ties the tween to the guard's lifetime as well, although the guard is not what it
  // moves.
  Tween t = w.tweens.localMove(target, {1, 1, 1}, 0.3f).link(guard).onComplete(completions.counter());
  w.frames(GetParam().framesBeforeDestroy);
  w.engine.destroy(GetParam().destroyGuardOnly ? guard : target);
  w.frames(6);  // the destroyed object is freed at the end of the first of these
  EXPECT_FALSE(t.alive());
  // Being dropped is not completing: the callback stays silent, and nothing is logged either.
  EXPECT_EQ(completions.count, 0);
  EXPECT_EQ(w.tweens.count(), 0u);
  EXPECT_TRUE(capture.lines().empty()) << capture.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenDestroyedTarget,
                         testing::Values(DestroyCase{"BeforeFirstAdvance", 0, false},
                                         DestroyCase{"WhilePlaying", 1, false}, DestroyCase{"LinkedObject", 1, true}));

// A tween that does not play (paused, or kept after completing) goes with its target all the same.
TEST(Tween, PausedAndKeptTweensAreDroppedWithTheirTarget) {
  TweenWorld w;
  engine::GameObject* target = w.scene.createObject("Target");
  auto* tint = target->addComponent<test::Tinted>();
  Tween paused = w.tweens.localMove(target, {1, 1, 1}, 1).autoKill(false);
  Tween kept = w.tweens.to<&test::Tinted::alpha, &test::Tinted::setAlpha>(tint, 0.5f, 0.1f).autoKill(false);
  Sequence idle = w.tweens.sequence();
  // The appended scale tween belongs to the sequence, and pausing the sequence holds it back along
  // with the rest.
  idle.append(w.tweens.scale(target, {2, 2, 2}, 1)).pause();
  paused.pause();
  w.frames(3);
  // Makes sure the tween is in its finished but kept state before the target goes; otherwise this
  // would only repeat the case of a playing tween.
  ASSERT_TRUE(kept.isComplete());
  w.engine.destroy(target);
  w.frames(2);
  EXPECT_FALSE(paused.alive());
  EXPECT_FALSE(kept.alive());
  EXPECT_EQ(w.tweens.count(), 1u);  // the sequence has no target of its own; its part stops writing
}

TEST(Tween, KillingAnObjectsTweensKillsThoseOfItsComponents) {
  TweenWorld w;
  auto* tint = w.object->addComponent<test::Tinted>();
  auto* elsewhere = w.scene.createObject("Other")->addComponent<test::Tinted>();
  w.tweens.to<&test::Tinted::alpha, &test::Tinted::setAlpha>(tint, 0.0f, 1).ease(Ease::Linear);
  w.tweens.to<&test::Tinted::alpha, &test::Tinted::setAlpha>(elsewhere, 0.0f, 1).ease(Ease::Linear);
  w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1);
  w.frames(2);
  // Asking by object includes tweens on its components, while asking by component counts only that
  // component's own.
  EXPECT_EQ(w.tweens.count(w.object), 2);
  EXPECT_EQ(w.tweens.count(tint), 1);
  EXPECT_EQ(w.tweens.kill(w.object), 2);
  w.frames(2);
  // Frozen after two frames of ten, while the component on the other object fades on to 0.6.
  EXPECT_NEAR(tint->alpha(), 0.8f, kTolerance);
  EXPECT_NEAR(elsewhere->alpha(), 0.6f, kTolerance);
  EXPECT_EQ(w.tweens.count(), 1u);
}

TEST(Tween, MissingTargetGivesADeadHandleAndOneErrorLine) {
  TweenWorld w;
  engine::log::Capture capture;
  // The chained calls run on a handle that is already dead. They must do nothing and log nothing,
  // since a single error line is expected for the whole statement.
  Tween t = w.tweens.localMove(nullptr, {1, 1, 1}, 1).ease(Ease::Linear).loops(2);
  EXPECT_FALSE(t.alive());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("Tween"), std::string::npos);
}

TEST(Tween, HandleOfAReusedSlotStaysDead) {
  TweenWorld w;
  // Lasts exactly one frame, so it has completed and given up its slot before the second tween is
  // created.
  Tween first = w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.1f);
  w.frames(1);
  ASSERT_FALSE(first.alive());
  Tween second = w.tweens.localMoveAxis(w.object, engine::Axis::X, 2, 0.1f);
  // Proves that the slot was reused, without which the checks below would show nothing. The index
  // is the same, so the handles must be told apart by something else.
  EXPECT_EQ(second.id().index, first.id().index);
  EXPECT_FALSE(first.alive());
  // A stale handle must not reach the tween that now occupies its old slot.
  first.kill();
  EXPECT_TRUE(second.alive());
}

}  // namespace
