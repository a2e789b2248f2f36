#include <gtest/gtest.h>

#include "support/code_scenes.h"

namespace {

using engine::AsyncOperationPtr;
using engine::Routine;

// Starts `body` as a routine in its start step and records the frames it reached.
class Waiter : public engine::Component {
 public:
  using Body = Routine (*)(Waiter&);
  explicit Waiter(Body body) : body_(body) {}

  std::vector<uint64_t> frames;  // frame count at each point the routine passes
  AsyncOperationPtr operation = std::make_shared<engine::AsyncOperation>();
  engine::RoutineId other;
  uint64_t finishOperationAt = 0;
  bool inStart = false;
  bool ranInStart = false;

  uint64_t frame() const { return const_cast<Waiter*>(this)->engine().clock().frameCount(); }

 protected:
  void start() override {
    inStart = true;
    startRoutine(body_(*this));
    inStart = false;
  }
  void update() override {
    if (frame() == finishOperationAt) operation->finish(true);
  }

 private:
  Body body_;
};

Routine mark(Waiter& w) {
  w.ranInStart = w.inStart;
  w.frames.push_back(w.frame());
  co_return;
}

struct WaitCase {
  const char* name;
  Waiter::Body body;
  float timeScale;
  std::vector<uint64_t> expected;  // frames recorded; the routine starts in frame 1
  friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

Routine threeFrames(Waiter& w) {
  w.ranInStart = w.ranInStart || w.inStart;
  for (int i = 0; i < 3; ++i) {
    w.frames.push_back(w.frame());
    co_await engine::NextFrame{};
  }
  w.frames.push_back(w.frame());
}

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheFirstFrameTheirConditionHolds) {
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes);
  Waiter* w = engine.createScene("T").createObject("W")->addComponent<Waiter>(GetParam().body);
  w->finishOperationAt = 5;
  engine.clock().setTimeScale(GetParam().timeScale);
  for (int i = 0; i < 80; ++i) engine.step(1.0 / 60);
  EXPECT_TRUE(w->ranInStart);
  EXPECT_EQ(w->frames, GetParam().expected);
  EXPECT_EQ(engine.scheduler().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaits,
    testing::Values(
        WaitCase{"NoWaitRunsInsideStart", mark, 1, {1}},
        WaitCase{"NextFrame", threeFrames, 1, {1, 2, 3, 4}},
        WaitCase{"HalfASecondOfGameTime",
                 [](Waiter& w) -> Routine {
                   w.ranInStart = w.inStart;
                   co_await engine::WaitSeconds(0.5);
                   w.frames.push_back(w.frame());
                 },
                 1, {31}},
        WaitCase{"GameTimeFollowsTheTimeScale",
                 [](Waiter& w) -> Routine {
                   w.ranInStart = w.inStart;
                   co_await engine::WaitSeconds(0.5);
                   w.frames.push_back(w.frame());
                 },
                 0.5f, {61}},
        WaitCase{"RealTimeIgnoresTheTimeScale",
                 [](Waiter& w) -> Routine {
                   w.ranInStart = w.inStart;
                   co_await engine::WaitRealSeconds(0.5);
                   w.frames.push_back(w.frame());
                 },
                 0.5f, {31}},
        WaitCase{"ZeroSecondsIsOneFrame",
                 [](Waiter& w) -> Routine {
                   w.ranInStart = w.inStart;
                   co_await engine::WaitSeconds(0);
                   w.frames.push_back(w.frame());
                 },
                 1, {2}},
        WaitCase{"OperationDoneInAnUpdateResumesThatFrame",
                 [](Waiter& w) -> Routine {
                   w.ranInStart = w.inStart;
                   co_await engine::WaitFor(w.operation);
                   w.frames.push_back(w.frame());
                 },
                 1, {5}},
        WaitCase{"AnotherRoutineEnding",
                 [](Waiter& w) -> Routine {
                   w.ranInStart = w.inStart;
                   co_await engine::WaitRoutine(w.startRoutine(threeFrames(w)));
                   w.frames.push_back(w.frame());
                 },
                 1, {1, 2, 3, 4, 4}}),
    [](const testing::TestParamInfo<WaitCase>& p) { return p.param.name; });

Routine everyFrame(Waiter& w) {
  for (;;) {
    w.frames.push_back(w.frame());
    co_await engine::NextFrame{};
  }
}

TEST(RoutineOwner, DisablingTheComponentKeepsItsRoutinesLeavingTheHierarchyEndsThem) {
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes);
  engine::GameObject* o = engine.createScene("T").createObject("W");
  Waiter* w = o->addComponent<Waiter>(everyFrame);
  engine.step(1.0 / 60);  // frame 1: starts
  w->setEnabled(false);
  engine.step(1.0 / 60);  // frame 2: still resumed
  o->setActive(false);
  engine.step(1.0 / 60);
  o->setActive(true);
  w->setEnabled(true);
  engine.step(1.0 / 60);  // already started: no new routine, the old one never comes back
  EXPECT_EQ(w->frames, (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(engine.scheduler().count(), 0u);
}

TEST(RoutineOwner, DestroyEndsItsRoutinesAtOnce) {
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes);
  engine::Scene& s = engine.createScene("T");
  Waiter* first = s.createObject("A")->addComponent<Waiter>(everyFrame);
  Waiter* second = s.createObject("B")->addComponent<Waiter>(everyFrame);
  engine.step(1.0 / 60);
  engine.step(1.0 / 60);
  engine.destroy(first->gameObject());
  EXPECT_EQ(engine.scheduler().count(), 1u);
  engine.step(1.0 / 60);
  EXPECT_EQ(second->frames, (std::vector<uint64_t>{1, 2, 3}));
}

std::vector<std::string> resumeOrder;

// Early resumes every frame; Late waits two frames of game time at once. In frame 3 Late's wait
// (begun in frame 1) is older than Early's (begun in frame 2), so Late goes first although Early
// comes first in the scene.
Routine early(Waiter&) {
  for (int i = 0; i < 3; ++i) {
    co_await engine::NextFrame{};
    resumeOrder.push_back("Early");
  }
}
Routine late(Waiter&) {
  co_await engine::WaitSeconds(2.0 / 60);
  resumeOrder.push_back("Late");
}

TEST(RoutineOrder, ReadyRoutinesResumeInTheOrderTheyBeganWaiting) {
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes);
  engine::Scene& s = engine.createScene("T");
  resumeOrder.clear();
  s.createObject("Early")->addComponent<Waiter>(early);
  s.createObject("Late")->addComponent<Waiter>(late);
  for (int i = 0; i < 5; ++i) engine.step(1.0 / 60);
  EXPECT_EQ(resumeOrder, (std::vector<std::string>{"Early", "Late", "Early", "Early"}));
}

}  // namespace
