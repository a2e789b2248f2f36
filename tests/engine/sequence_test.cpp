/*
 * Tests the timeline of a Sequence: parts, pauses and calls placed one after another, then looped,
 * extended or killed. A test builds a sequence from tweens made by the same TweenWorld, advances
 * it with frames(), where one frame is 0.1 s, and compares positions, colours and logged calls
 * with values worked out by hand. Most tweens use linear easing so that the expected numbers are
 * plain fractions. A CallLog given the clock adds "@frame" to its lines; without it the lines are
 * bare.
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
using test::Tinted;
using test::TweenWorld;

constexpr float kTolerance = 1e-4f;

// Linear easing makes the alpha easy to predict: 0.1 s into a 0.2 s fade from 1 to 0 it is 0.5.
Tween fade(TweenWorld& w, Tinted* t, float alpha, float seconds) {
  return w.tweens.to<&Tinted::alpha, &Tinted::setAlpha>(t, alpha, seconds).ease(Ease::Linear);
}

struct BlinkCase {
  const char* name;
  int loops;
  LoopType type;
  // Runs on past the completing frame, to show that a finished sequence leaves the alpha alone.
  std::vector<float> alphas;  // after frames 1, 2, …
  int loopCalls;              // the call appended at the end of each loop
  // Loops times 0.4 s at 0.1 s a frame: one loop ends in frame 4, three in frame 12.
  uint64_t completedInFrame;
  friend void PrintTo(const BlinkCase& c, std::ostream* os) { *os << c.name; }
};

class SequenceLoops : public testing::TestWithParam<BlinkCase> {};

// A blink: fade out over 0.2 s, back in over 0.2 s, then a call; looped.
TEST_P(SequenceLoops, BlinkRepeatedNTimes) {
  TweenWorld w;
  const BlinkCase& c = GetParam();
  auto* pic = w.object->addComponent<Tinted>();
  test::CallLog loopCalls, completed{&w.engine.clock()};
  Sequence blink = w.tweens.sequence();
  blink.append(fade(w, pic, 0, 0.2f))
      .append(fade(w, pic, 1, 0.2f))
      .appendCallback(loopCalls.counter())
      .loops(c.loops, c.type)
      .onComplete(completed.line("completed"));
  // The duration is that of one loop, 0.2 + 0.2 s; the number of loops and the call do not add to
  // it.
  EXPECT_NEAR(blink.duration(), 0.4, 1e-6);
  for (size_t frame = 0; frame < c.alphas.size(); ++frame) {
    w.frames(1);
    EXPECT_NEAR(pic->alpha(), c.alphas[frame], kTolerance) << "frame " << frame + 1;
  }
  EXPECT_EQ(loopCalls.count, c.loopCalls);
  // Comparing the whole list also proves that onComplete ran once and not once per loop.
  EXPECT_EQ(completed.lines, std::vector<std::string>{"completed@" + std::to_string(c.completedInFrame)});
  EXPECT_FALSE(blink.alive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceLoops,
    testing::Values(
        BlinkCase{"Once", 1, LoopType::Restart, {0.5f, 0, 0.5f, 1, 1, 1}, 1, 4},
        BlinkCase{
            "ThreeTimes", 3, LoopType::Restart, {0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 1, 1}, 3, 12},
        // Back and forth: the second loop runs the timeline in reverse; the call at
        // its end is passed at the start of the reversed loop as well.
        BlinkCase{"YoyoTwice", 2, LoopType::Yoyo, {0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 1}, 2, 8}));

TEST(Sequence, EachRestartLoopStartsAgainFromTheColourAtTheSequenceStart) {
  TweenWorld w;
  auto* image = w.object->addComponent<Tinted>();
  image->setColor({1, 1, 1, 1});
  const engine::Color blue{0, 0, 1, 1};
  Sequence flash = w.tweens.sequence();
  flash.append(w.tweens.to<&Tinted::color, &Tinted::setColor>(image, blue, 0.3f)).loops(9);
  w.frames(4);  // 0.1 s into the second loop
  // No ease is set, so the default OutQuad applies. A third of the way it gives 1 - (2/3)^2 = 5/9,
  // so red is 4/9. Had the second loop started from the current colour, blue, red would have
  // stayed at 0.
  EXPECT_NEAR(image->color().r, 1 - engine::evaluate(Ease::OutQuad, 1.0f / 3), kTolerance);
  // 4 + 23 frames make 2.7 s, exactly nine loops of 0.3 s.
  w.frames(23);  // 2.7 s
  EXPECT_EQ(image->color(), blue);
  EXPECT_FALSE(flash.alive());
}

// The timeline is: move from 0 to 0.2 s, pause to 0.35, call, delay to 0.45, move back to 0.65.
// The call at 0.35 s falls between two frames and so is made in frame 4.
TEST(Sequence, IntervalsDelaysAndCallbacksKeepTheirPlaces) {
  TweenWorld w;
  test::CallLog calls{&w.engine.clock()};
  Sequence s = w.tweens.sequence();
  s.appendCallback(calls.line("begin"))
      .append(
          w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f).ease(Ease::Linear).onComplete(calls.line("moved")))
      .appendInterval(0.15f)
      .appendCallback(calls.line("after pause"))
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 0, 0.2f).ease(Ease::Linear).delay(0.1f));
  // 0.2 + 0.15 + 0.1 + 0.2 s: a part's delay counts, a call takes no time.
  EXPECT_NEAR(s.duration(), 0.65, 1e-6);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0.5f, kTolerance);
  w.frames(3);
  EXPECT_NEAR(w.x(), 1, kTolerance);  // the second move is in its delay until 0.45 s
  w.frames(1);
  // At 0.5 s the move back has run for 0.05 of its 0.2 s, a quarter of the way from 1 to 0.
  EXPECT_NEAR(w.x(), 0.75f, kTolerance);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0.25f, kTolerance);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0, kTolerance);
  EXPECT_FALSE(s.alive());
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"begin@1", "moved@2", "after pause@4"}));
}

TEST(Sequence, KillStopsThePartsAndTheirHandles) {
  TweenWorld w;
  test::CallLog completions;
  Tween part = w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1).ease(Ease::Linear);
  Sequence s = w.tweens.sequence();
  s.append(part).onComplete(completions.counter());
  w.frames(3);
  EXPECT_TRUE(part.alive());
  part.kill();  // a part belongs to its sequence
  EXPECT_TRUE(part.alive());
  EXPECT_EQ(w.tweens.kill(w.object), 0);  // parts are not reached by their target
  s.kill();
  EXPECT_FALSE(part.alive());
  w.frames(10);
  // x stays where frame 3 left it: a plain kill neither finishes the move nor calls onComplete.
  EXPECT_NEAR(w.x(), 0.3f, kTolerance);
  EXPECT_EQ(completions.count, 0);
  EXPECT_EQ(w.tweens.count(), 0u);
}

// Killed at 0.2 s of a 2 s timeline. kill(true) takes both moves to their ends and makes the
// remaining calls in timeline order before it returns, so no further frame is needed.
TEST(Sequence, KillWithCompleteRunsTheRestOfTheTimeline) {
  TweenWorld w;
  test::CallLog calls;
  Sequence s = w.tweens.sequence();
  s.append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1).ease(Ease::Linear))
      .appendCallback(calls.line("call"))
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::Y, 2, 1).ease(Ease::Linear))
      .onComplete(calls.line("complete"));
  w.frames(2);
  s.kill(true);
  EXPECT_EQ(w.object->transform().localPosition(), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"call", "complete"}));
}

// Appending while it plays: the parts wait and join at the end of the timeline from the next loop.
TEST(Sequence, AppendedWhilePlayingJoinsAtTheNextLoop) {
  TweenWorld w;
  test::CallLog calls{&w.engine.clock()};
  Sequence s = w.tweens.sequence();
  s.append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f).ease(Ease::Linear)).loops(-1);
  w.frames(1);
  // From here on the log must stay empty: appending to a playing sequence is allowed and gives no
  // warning.
  engine::log::Capture capture;
  s.append(w.tweens.localMoveAxis(w.object, engine::Axis::Y, 1, 0.2f).ease(Ease::Linear))
      .appendInterval(0.1f)
      .appendCallback(calls.line("end"));
  EXPECT_NEAR(s.duration(), 0.2, 1e-6);  // not yet
  const auto y = [&w] { return w.object->transform().localPosition().y; };
  std::vector<std::pair<float, float>> xy;  // after frames 2 to 9
  for (int frame = 2; frame <= 9; ++frame) {
    w.frames(1);
    xy.emplace_back(w.x(), y());
  }
  // Loop 1 ends at 0.2 s; loop 2 (0.2 to 0.7 s) moves x, then y, pauses and calls; loop 3
  // starts again from x's start, and y's part is reached again at 0.9 s.
  const std::vector<std::pair<float, float>> expected{{1, 0}, {0.5f, 0}, {1, 0},    {1, 0.5f},
                                                      {1, 1}, {0, 1},    {0.5f, 1}, {1, 0}};
  // Frame 5 is at 0.5 s, 0.3 s into loop 2, so y is halfway through its move. In frames 7 and 8 y
  // still holds 1 from loop 2; it drops to 0 in frame 9, when loop 3 reaches its part.
  for (size_t i = 0; i < xy.size(); ++i) {
    EXPECT_NEAR(xy[i].first, expected[i].first, kTolerance) << "frame " << i + 2;
    EXPECT_NEAR(xy[i].second, expected[i].second, kTolerance) << "frame " << i + 2;
  }
  // The waiting parts have joined: 0.2 + 0.2 + 0.1 s.
  EXPECT_NEAR(s.duration(), 0.5, 1e-6);
  // Elapsed time runs on over the loops and does not start again with each one.
  EXPECT_NEAR(s.elapsed(), 0.9, 1e-6);
  EXPECT_EQ(calls.lines, std::vector<std::string>{"end@7"});
  EXPECT_TRUE(capture.lines().empty()) << capture.text();
}

// Appending does not reset the loops already played. After 0.6 s two of the three are done, so the
// sequence is still alive; lowering the limit to 2 then ends it in the next frame.
TEST(Sequence, LoopsCountedBeforeAppendingStillCount) {
  TweenWorld w;
  Sequence s = w.tweens.sequence();
  s.append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f).ease(Ease::Linear)).loops(3);
  w.frames(1);
  s.append(w.tweens.localMoveAxis(w.object, engine::Axis::Y, 1, 0.2f).ease(Ease::Linear));
  w.frames(5);  // loop 1 to 0.2 s, loop 2 from 0.2 to 0.6 s
  EXPECT_TRUE(s.alive());
  EXPECT_NEAR(w.object->transform().localPosition().y, 1, kTolerance);
  s.loops(2);  // the two loops played are all it has
  w.frames(1);
  EXPECT_FALSE(s.alive());
}

// The first target is destroyed halfway through its move. The second move and the call must still
// happen, within the 0.6 s that the six frames give to a 0.4 s timeline.
TEST(Sequence, PartWithADestroyedTargetStopsWritingAndTheSequenceGoesOn) {
  TweenWorld w;
  engine::GameObject* doomed = w.scene.createObject("Doomed");
  test::CallLog calls;
  Sequence s = w.tweens.sequence();
  s.append(w.tweens.localMoveAxis(doomed, engine::Axis::X, 1, 0.2f))
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f))
      .appendCallback(calls.counter());
  w.frames(1);
  w.engine.destroy(doomed);
  w.frames(5);
  EXPECT_NEAR(w.x(), 1, kTolerance);
  EXPECT_EQ(calls.count, 1);
  EXPECT_FALSE(s.alive());
}

// Both calls sit at time 0 and fall due in the same frame, so the kill has to take effect between
// them and not at the end of the frame. The move behind them must not write even once, hence the
// exact 0.
TEST(Sequence, KilledFromItsOwnCallbackStopsAtOnce) {
  TweenWorld w;
  // Holds the sequence handle so that the callback can reach it; the callbacks keep the address of
  // box, which therefore must stay in place while they can run.
  struct Box {
    Sequence s;
    int after = 0;
    void killIt() { s.kill(); }
    void countAfter() { ++after; }
  } box;
  box.s = w.tweens.sequence();
  box.s.appendCallback(engine::Callback::bind<&Box::killIt>(&box))
      .appendCallback(engine::Callback::bind<&Box::countAfter>(&box))
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f));
  w.frames(3);
  EXPECT_EQ(box.after, 0);
  EXPECT_EQ(w.x(), 0);
  EXPECT_EQ(w.tweens.count(), 0u);
}

TEST(Sequence, BreathingScaleLoopsForever) {
  // Grow by 2 % and back, sine in-out, repeating: one breath every 0.4 s.
  TweenWorld w;
  Sequence breath = w.tweens.sequence();
  breath.append(w.tweens.scale(w.object, {1.02f, 1.02f, 1.02f}, 0.2f).ease(Ease::InOutSine))
      .append(w.tweens.scale(w.object, {1, 1, 1}, 0.2f).ease(Ease::InOutSine))
      .loops(-1);
  w.frames(2);
  EXPECT_NEAR(w.object->transform().localScale().x, 1.02f, kTolerance);
  w.frames(2);
  EXPECT_NEAR(w.object->transform().localScale().x, 1, kTolerance);
  // 42 frames make 4.2 s, ten breaths and half of the next, so the scale is at its top again with
  // no drift.
  w.frames(38);
  EXPECT_NEAR(w.object->transform().localScale().x, 1.02f, kTolerance);
  EXPECT_TRUE(breath.alive());
}

}  // namespace
