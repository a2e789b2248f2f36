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

Tween fade(TweenWorld& w, Tinted* t, float alpha, float seconds) {
  return w.tweens.to<&Tinted::alpha, &Tinted::setAlpha>(t, alpha, seconds).ease(Ease::Linear);
}

struct BlinkCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<float> alphas;  // after frames 1, 2, …
  int loopCalls;              // the call appended at the end of each loop
  uint64_t completedInFrame;
  friend void PrintTo(const BlinkCase& c, std::ostream* os) { *os << c.name; }
};

class SequenceLoops : public testing::TestWithParam<BlinkCase> {};

// A blink: fade out over 0.2 s, back in over 0.2 s, then a call; looped.
TEST_P(SequenceLoops, BlinkRepeatedNTimes) {
  TweenWorld w;
  const BlinkCase& c = GetParam();
  auto* pic = w.object->addComponent<Tinted>();
  int loopCalls = 0;
  uint64_t completedIn = 0;
  TweenWorld* world = &w;
  Sequence blink = w.tweens.sequence();
  blink.append(fade(w, pic, 0, 0.2f))
      .append(fade(w, pic, 1, 0.2f))
      .appendCallback([&loopCalls] { ++loopCalls; })
      .loops(c.loops, c.type)
      .onComplete([&completedIn, world] { completedIn = world->engine.clock().frameCount(); });
  EXPECT_NEAR(blink.duration(), 0.4, 1e-6);
  for (size_t frame = 0; frame < c.alphas.size(); ++frame) {
    w.frames(1);
    EXPECT_NEAR(pic->alpha(), c.alphas[frame], kTolerance) << "frame " << frame + 1;
  }
  EXPECT_EQ(loopCalls, c.loopCalls);
  EXPECT_EQ(completedIn, c.completedInFrame);
  EXPECT_FALSE(blink.alive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceLoops,
    testing::Values(BlinkCase{"Once", 1, LoopType::Restart, {0.5f, 0, 0.5f, 1, 1, 1}, 1, 4},
                    BlinkCase{"ThreeTimes",
                              3,
                              LoopType::Restart,
                              {0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 1, 1},
                              3,
                              12},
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
  EXPECT_NEAR(image->color().r, 1 - engine::evaluate(Ease::OutQuad, 1.0f / 3), kTolerance);
  w.frames(23);  // 2.7 s
  EXPECT_EQ(image->color(), blue);
  EXPECT_FALSE(flash.alive());
}

TEST(Sequence, IntervalsDelaysAndCallbacksKeepTheirPlaces) {
  TweenWorld w;
  std::vector<std::string> calls;
  TweenWorld* world = &w;
  auto note = [&calls, world](const char* what) {
    calls.push_back(std::string(what) + "@" + std::to_string(world->engine.clock().frameCount()));
  };
  Sequence s = w.tweens.sequence();
  s.appendCallback([note] { note("begin"); })
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f).ease(Ease::Linear).onComplete(
          [note] { note("moved"); }))
      .appendInterval(0.15f)
      .appendCallback([note] { note("after pause"); })
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 0, 0.2f).ease(Ease::Linear).delay(0.1f));
  EXPECT_NEAR(s.duration(), 0.65, 1e-6);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0.5f, kTolerance);
  w.frames(3);
  EXPECT_NEAR(w.x(), 1, kTolerance);  // the second move is in its delay until 0.45 s
  w.frames(1);
  EXPECT_NEAR(w.x(), 0.75f, kTolerance);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0.25f, kTolerance);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0, kTolerance);
  EXPECT_FALSE(s.alive());
  EXPECT_EQ(calls, (std::vector<std::string>{"begin@1", "moved@2", "after pause@4"}));
}

TEST(Sequence, KillStopsThePartsAndTheirHandles) {
  TweenWorld w;
  int completions = 0;
  Tween part = w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1).ease(Ease::Linear);
  Sequence s = w.tweens.sequence();
  s.append(part).onComplete([&completions] { ++completions; });
  w.frames(3);
  EXPECT_TRUE(part.alive());
  part.kill();  // a part belongs to its sequence
  EXPECT_TRUE(part.alive());
  EXPECT_EQ(w.tweens.kill(w.object), 0);  // parts are not reached by their target
  s.kill();
  EXPECT_FALSE(part.alive());
  w.frames(10);
  EXPECT_NEAR(w.x(), 0.3f, kTolerance);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(w.tweens.count(), 0u);
}

TEST(Sequence, KillWithCompleteRunsTheRestOfTheTimeline) {
  TweenWorld w;
  std::vector<std::string> calls;
  Sequence s = w.tweens.sequence();
  s.append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 1).ease(Ease::Linear))
      .appendCallback([&calls] { calls.push_back("call"); })
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::Y, 2, 1).ease(Ease::Linear))
      .onComplete([&calls] { calls.push_back("complete"); });
  w.frames(2);
  s.kill(true);
  EXPECT_EQ(w.object->transform().localPosition(), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"call", "complete"}));
}

TEST(Sequence, AppendingAfterItStartedIsRefusedAndTheTweenPlaysAlone) {
  TweenWorld w;
  Sequence s = w.tweens.sequence();
  s.append(w.tweens.localMoveAxis(w.object, engine::Axis::Y, 1, 1)).loops(-1);
  w.frames(1);
  engine::log::Capture capture;
  Tween late = w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f).ease(Ease::Linear);
  s.append(late);
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(s.duration(), 1);
  w.frames(1);
  EXPECT_NEAR(w.x(), 0.5f, kTolerance);
}

TEST(Sequence, PartWithADestroyedTargetStopsWritingAndTheSequenceGoesOn) {
  TweenWorld w;
  engine::GameObject* doomed = w.scene.createObject("Doomed");
  int calls = 0;
  Sequence s = w.tweens.sequence();
  s.append(w.tweens.localMoveAxis(doomed, engine::Axis::X, 1, 0.2f))
      .append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.2f))
      .appendCallback([&calls] { ++calls; });
  w.frames(1);
  w.engine.destroy(doomed);
  w.frames(5);
  EXPECT_NEAR(w.x(), 1, kTolerance);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(s.alive());
}

TEST(Sequence, KilledFromItsOwnCallbackStopsAtOnce) {
  TweenWorld w;
  struct Box {
    Sequence s;
    int after = 0;
  } box;
  box.s = w.tweens.sequence();
  box.s.appendCallback([&box] { box.s.kill(); })
      .appendCallback([&box] { ++box.after; })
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
  w.frames(38);
  EXPECT_NEAR(w.object->transform().localScale().x, 1.02f, kTolerance);
  EXPECT_TRUE(breath.alive());
}

}  // namespace
