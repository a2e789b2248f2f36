/*
 * Tests how routines, coroutines owned by a component, wait, resume and end while the engine is
 * stepped by hand. A test builds an engine, adds a Waiter or LateStarter whose code calls
 * startRoutine(), steps in units of 1/60 s, and compares what the routine recorded with the
 * expected frames or strings. Records go into the component itself or into file-level journals,
 * which outlive a test and so are cleared before use. scheduler().count() then shows whether
 * finished, ended or refused routines are gone from the scheduler.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "support/code_scenes.h"

namespace {

using engine::AsyncOperationPtr;
using engine::Routine;

// Starts `body` as a routine in its start step and records the frames it reached.
class Waiter : public engine::Component {
 public:
  using Body = Routine (*)(Waiter&);
  // The body is stored here and not called before start(), so a test can still set
  // finishOperationAt after addComponent().
  explicit Waiter(Body body) : body_(body) {}

  std::vector<uint64_t> frames;  // frame count at each point the routine passes
  // Created along with the component, so a body can wait on it in frame 1, long before update()
  // finishes it.
  AsyncOperationPtr operation = std::make_shared<engine::AsyncOperation>();
  engine::RoutineId other;
  // The default 0 matches no update, because the first step is frame 1.
  uint64_t finishOperationAt = 0;
  // True just while start() is on the stack; a body copies it into ranInStart to prove it was
  // entered from there.
  bool inStart = false;
  bool ranInStart = false;

  // The cast is needed because frame() is const while engine() is reached through a non-const
  // pointer.
  uint64_t frame() const { return const_cast<Waiter*>(this)->engine().clock().frameCount(); }

 protected:
  void start() override {
    inStart = true;
    // startRoutine() runs the body up to its first wait before returning, so inStart has to be set
    // before this call and cleared after it. A first run put off until later would see false.
    startRoutine(body_(*this));
    inStart = false;
  }
  void update() override {
    if (frame() == finishOperationAt) operation->finish(true);
  }

 private:
  Body body_;
};

// Has no wait at all; the co_return is what makes it a coroutine that can yield a Routine.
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

// Three waits give four records: started in frame 1, it notes 1, 2 and 3 in the loop and 4 after
// it.
Routine threeFrames(Waiter& w) {
  // The "or" keeps a true already stored by an outer body, since this one is also started from
  // inside another routine.
  w.ranInStart = w.ranInStart || w.inStart;
  for (int i = 0; i < 3; ++i) {
    w.frames.push_back(w.frame());
    co_await engine::NextFrame{};
  }
  w.frames.push_back(w.frame());
}

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

// Runs one WaitCase: the body must have been entered inside start(), have recorded exactly the
// expected frames, and have left the scheduler empty.
TEST_P(RoutineWaits, ResumeInTheFirstFrameTheirConditionHolds) {
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes);
  Waiter* w = engine.createScene("T").createObject("W")->addComponent<Waiter>(GetParam().body);
  w->finishOperationAt = 5;
  engine.clock().setTimeScale(GetParam().timeScale);
  // 80 steps go past the latest expected frame, 61, so a resume that came too late or once too
  // often would show up in the record.
  for (int i = 0; i < 80; ++i) engine.step(1.0 / 60);
  EXPECT_TRUE(w->ranInStart);
  EXPECT_EQ(w->frames, GetParam().expected);
  EXPECT_EQ(engine.scheduler().count(), 0u);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer Waiter::Body.
// Their coroutines keep w as a reference, so the Waiter has to outlive them.
INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaits,
                         testing::Values(WaitCase{"NoWaitRunsInsideStart", mark, 1, {1}},
                                         WaitCase{"NextFrame", threeFrames, 1, {1, 2, 3, 4}},
                                         WaitCase{"HalfASecondOfGameTime",
                                                  [](Waiter& w) -> Routine {
                                                    w.ranInStart = w.inStart;
                                                    // Half a second is 30 steps of 1/60 s, so a wait
                                                    // begun in frame 1 is over in frame 31.
                                                    co_await engine::WaitSeconds(0.5);
                                                    w.frames.push_back(w.frame());
                                                  },
                                                  1,
                                                  {31}},
                                         WaitCase{"GameTimeFollowsTheTimeScale",
                                                  [](Waiter& w) -> Routine {
                                                    w.ranInStart = w.inStart;
                                                    // At time scale 0.5 a step adds 1/120 s of game
                                                    // time, so the same wait takes 60 steps and ends in
                                                    // frame 61.
                                                    co_await engine::WaitSeconds(0.5);
                                                    w.frames.push_back(w.frame());
                                                  },
                                                  0.5f,
                                                  {61}},
                                         WaitCase{"RealTimeIgnoresTheTimeScale",
                                                  [](Waiter& w) -> Routine {
                                                    w.ranInStart = w.inStart;
                                                    // Real time is not scaled: 30 steps again, frame 31,
                                                    // despite the scale of 0.5.
                                                    co_await engine::WaitRealSeconds(0.5);
                                                    w.frames.push_back(w.frame());
                                                  },
                                                  0.5f,
                                                  {31}},
                                         WaitCase{"ZeroSecondsIsOneFrame",
                                                  [](Waiter& w) -> Routine {
                                                    w.ranInStart = w.inStart;
                                                    // A wait of zero still gives up the current frame,
                                                    // so the body goes on in frame 2 and not inside
                                                    // start().
                                                    co_await engine::WaitSeconds(0);
                                                    w.frames.push_back(w.frame());
                                                  },
                                                  1,
                                                  {2}},
                                         WaitCase{"OperationDoneInAnUpdateResumesThatFrame",
                                                  [](Waiter& w) -> Routine {
                                                    w.ranInStart = w.inStart;
                                                    // update() finishes the operation in frame 5 and the
                                                    // routine records 5, not 6, so waiting routines are
                                                    // checked after the updates of a frame.
                                                    co_await engine::WaitFor(w.operation);
                                                    w.frames.push_back(w.frame());
                                                  },
                                                  1,
                                                  {5}},
                                         WaitCase{"AnotherRoutineEnding",
                                                  [](Waiter& w) -> Routine {
                                                    w.ranInStart = w.inStart;
                                                    // The inner routine starts while the argument is
                                                    // evaluated and records frame 1 before the outer one
                                                    // begins to wait. It ends in frame 4, and the outer
                                                    // one resumes in that same frame, hence the second
                                                    // 4.
                                                    co_await engine::WaitRoutine(w.startRoutine(threeFrames(w)));
                                                    w.frames.push_back(w.frame());
                                                  },
                                                  1,
                                                  {1, 2, 3, 4, 4}}),
                         [](const testing::TestParamInfo<WaitCase>& p) { return p.param.name; });

// Ends only when something outside ends it, which makes it a probe for the ownership rules below.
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
  // Unlike disabling the component, this ends the routine, so steps 3 and 4 add nothing to frames.
  o->setActive(false);
  engine.step(1.0 / 60);
  o->setActive(true);
  w->setEnabled(true);
  engine.step(1.0 / 60);  // already started: no new routine, the old one never comes back
  EXPECT_EQ(w->frames, (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(engine.scheduler().count(), 0u);
}

// The count is read straight after destroy(), with no step between, so the routine must be gone by
// the time that call returns. The other object's routine carries on and reaches frame 3.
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

// A global, because early() and late() ignore their Waiter and need one shared list to show their
// relative order.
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
  // Two frames of game time: begun in frame 1, over in frame 3.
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
  // Frame 2 gives Early; frame 3 gives Late, then Early; frame 4 gives the last Early. The fifth
  // step shows that nothing follows.
  EXPECT_EQ(resumeOrder, (std::vector<std::string>{"Early", "Late", "Early", "Early"}));
}

// Refused starts -------------------------------------------------------------------------------

std::vector<std::string> refusedJournal;

// Never touches its component, so only the scheduler's own bookkeeping could reach freed memory.
Routine noteRanAndResumed() {
  refusedJournal.push_back("ran");
  co_await engine::NextFrame{};
  refusedJournal.push_back("resumed");
}

// Starts a routine in the step it is told to, and records what the start returned.
class LateStarter : public engine::Component {
 public:
  // Names the hook that starts the routine; with Never the hooks stay quiet and the test case
  // calls kick() itself.
  enum class In { Disable, Destroy, Never };
  explicit LateStarter(In in) : in_(in) {}
  // Begins as {1, 1} and not as an empty id, so a later check that it is false tests what kick()
  // stored.
  engine::RoutineId id{1, 1};
  void kick() { id = startRoutine(noteRanAndResumed()); }

 protected:
  void onDisable() override {
    if (in_ == In::Disable) kick();
  }
  void onDestroy() override {
    if (in_ == In::Destroy) kick();
  }

 private:
  In in_;
};

struct RefusalCase {
  const char* name;
  LateStarter::In in;
  void (*act)(engine::Engine& engine, LateStarter& starter);
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineRefused : public testing::TestWithParam<RefusalCase> {};

// Performs the act of one RefusalCase and checks that the routine did not run even its first part,
// that the scheduler holds nothing, and that one line was logged.
TEST_P(RoutineRefused, NeverRunsAndLeavesNothingBehind) {
  test::CodeScenes scenes;
  scenes.add("T", [](engine::Scene&) {});
  engine::Engine engine(test::settingsWithScenes({"P", "T"}), scenes);
  engine.loadScene("T");
  // loadScene() only queues the scene; this step creates it, so that findScene("T") below has
  // something to return.
  engine.step(1.0 / 60);
  auto* starter = engine.findScene("T")->createObject("Starter")->addComponent<LateStarter>(GetParam().in);
  // Lets the component start normally, so that the act hits a live component.
  engine.step(1.0 / 60);
  refusedJournal.clear();
  // Opened after the setup, so the line count covers the act and the steps after it. The unload
  // cases need those steps, because unloadSceneAsync() only queues the work.
  engine::log::Capture capture;
  GetParam().act(engine, *starter);
  for (int i = 0; i < 3; ++i) engine.step(1.0 / 60);
  EXPECT_TRUE(refusedJournal.empty());
  EXPECT_EQ(engine.scheduler().count(), 0u);
#ifndef NDEBUG
  // The log line is expected just in builds without NDEBUG; the checks above hold in both kinds of
  // build.
  EXPECT_EQ(capture.lines().size(), 1u) << capture.text();
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineRefused,
    testing::Values(RefusalCase{"InOnDisableWhileItsObjectIsDestroyed", LateStarter::In::Disable,
                                [](engine::Engine& e, LateStarter& s) { e.destroy(s.gameObject()); }},
                    RefusalCase{"InOnDestroyWhileItsObjectIsDestroyed", LateStarter::In::Destroy,
                                [](engine::Engine& e, LateStarter& s) { e.destroy(s.gameObject()); }},
                    RefusalCase{"InOnDisableWhileItsSceneUnloads", LateStarter::In::Disable,
                                [](engine::Engine& e, LateStarter&) { e.unloadSceneAsync("T"); }},
                    RefusalCase{"InOnDestroyWhileItsSceneUnloads", LateStarter::In::Destroy,
                                [](engine::Engine& e, LateStarter&) { e.unloadSceneAsync("T"); }},
                    RefusalCase{"InOnDisableOfTheComponentAlone", LateStarter::In::Disable,
                                [](engine::Engine&, LateStarter& s) {
                                  // Routines that are already running survive disabling, but one
                                  // started from onDisable() is refused even though its object
                                  // stays active.
                                  s.setEnabled(false);
                                  EXPECT_FALSE(s.id);
                                }},
                    RefusalCase{"OnAnInactiveObject", LateStarter::In::Never,
                                [](engine::Engine&, LateStarter& s) {
                                  // Deactivating comes first: the refusal depends on the object's
                                  // state at the moment of kick().
                                  s.gameObject()->setActive(false);
                                  s.kick();
                                  EXPECT_FALSE(s.id);
                                }},
                    RefusalCase{"OnADestroyedComponent", LateStarter::In::Never,
                                [](engine::Engine& e, LateStarter& s) {
                                  // The component is still used after destroy(), so this case
                                  // relies on its memory outliving that call.
                                  e.destroy(&s);
                                  s.kick();
                                  EXPECT_FALSE(s.id);
                                }}),
    [](const testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

}  // namespace
