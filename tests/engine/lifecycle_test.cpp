/*
 * Pins down the order in which the engine calls awake, enable, start, update, disable and destroy.
 * Recorders attached to a small scene write each call into a shared journal, and the tests compare
 * that journal with an expected list. World builds the scene and the engine; a test launches it,
 * steps frames, and takes the journal, which also empties it. Arrangements that must affect waking
 * run while the scene is being built, and later actions run between frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_query.h"
#include "support/code_scenes.h"
#include "support/recorder.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Scene;
using test::Recorder;
using Journal = std::vector<std::string>;

// A persistent scene "P" with objects A (child A1) and B, each with a recorder; the test case
// adjusts the recorders before launch and acts between frames.
struct World {
  // Declared before the engine and so destroyed after it, because the recorders write here for as
  // long as they live.
  Journal journal;
  // The engine looks scenes up here when it loads them, so a test may add "Q" after the engine has
  // been constructed.
  test::CodeScenes scenes;
  std::unique_ptr<Engine> engine;
  // Plain pointers, null until the builder of "P" has run. They do not notice when a recorder is
  // destroyed, so use them only while its object is known to be alive.
  Recorder* a = nullptr;
  Recorder* a1 = nullptr;
  Recorder* b = nullptr;

  explicit World(const std::function<void(World&)>& arrange = {}) {
    // The builder keeps the address of this World, which therefore must not be copied or moved.
    // The arrange function is captured by value because the argument may be a temporary that is
    // gone when the builder runs.
    scenes.add("P", [this, arrange](Scene& s) {
      GameObject* oa = s.createObject("A");
      a = oa->addComponent<Recorder>(journal);
      a1 = s.createObject("A1", oa)->addComponent<Recorder>(journal);
      b = s.createObject("B")->addComponent<Recorder>(journal);
      // Runs last, when all three pointers are set but nothing has woken yet. The check matters
      // because calling an empty std::function throws.
      if (arrange) arrange(*this);
    });
    engine = std::make_unique<Engine>(test::settingsWithScenes({"P", "Q"}), scenes);
  }
  void launch() { ASSERT_TRUE(engine->launch()); }
  void frame() { engine->step(1.0 / 60); }
  // Leaves an empty journal behind, so the next call returns only what happened since this one.
  Journal take() { return std::exchange(journal, {}); }
};

struct LifecycleCase {
  const char* name;
  std::function<void(World&)> arrange;  // before the scene goes live
  std::function<void(World&)> act;      // after launch and one frame (journal cleared)
  Journal expected;
  friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

class Lifecycle : public testing::TestWithParam<LifecycleCase> {};

// Awake and enable come in pairs, object by object, during the launch. Start waits for the first
// frame, where every start precedes the first update, and the second frame has updates only.
TEST(LifecycleOrder, LoadWakesAndEnablesObjectByObjectThenStartsThenUpdates) {
  World w;
  w.launch();
  EXPECT_EQ(w.take(), (Journal{"A.awake", "A.enable", "A1.awake", "A1.enable", "B.awake", "B.enable"}));
  w.frame();
  EXPECT_EQ(w.take(), (Journal{"A.start", "A1.start", "B.start", "A.update", "A1.update", "B.update"}));
  w.frame();
  EXPECT_EQ(w.take(), (Journal{"A.update", "A1.update", "B.update"}));
}

TEST_P(Lifecycle, Order) {
  const LifecycleCase& c = GetParam();
  World w(c.arrange);
  w.launch();
  w.frame();
  // Drops the entries of the launch and the first frame, so an expected list begins with the
  // effect of the action.
  w.take();
  c.act(w);
  EXPECT_EQ(w.take(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lifecycle,
    testing::Values(
        LifecycleCase{
            "DeactivateDisablesSubtreeActivateEnablesAgain",
            {},
            [](World& w) {
              // Disabling reaches the child as well, and the next frame updates B alone.
              w.a->gameObject()->setActive(false);
              w.frame();
              // Neither awake nor start is repeated: both objects get enable and go straight back
              // to updating.
              w.a->gameObject()->setActive(true);
              w.frame();
            },
            {"A.disable", "A1.disable", "B.update", "A.enable", "A1.enable", "A.update", "A1.update", "B.update"}},
        LifecycleCase{"DisabledComponentWakesButNeverEnablesOrStarts",
                      [](World& w) { w.b->setEnabled(false); },
                      [](World& w) {
                        w.frame();
                        // B woke during the launch, so only enable and the postponed start are
                        // left. That start still comes before A's update in the same frame.
                        w.b->setEnabled(true);
                        w.frame();
                      },
                      {"A.update", "A1.update", "B.enable", "B.start", "A.update", "A1.update", "B.update"}},
        LifecycleCase{"FirstActivationWakesLateObject",
                      [](World& w) { w.b->gameObject()->setActive(false); },
                      [](World& w) {
                        // An object inactive since load has not woken, so awake, enable and start
                        // all happen now, in that order.
                        w.b->gameObject()->setActive(true);
                        w.frame();
                      },
                      {"B.awake", "B.enable", "B.start", "A.update", "A1.update", "B.update"}},
        LifecycleCase{"DestroyInsideUpdateIsDeferredToFrameEnd",
                      {},
                      [](World& w) {
                        w.a->onUpdate = [](Recorder& r) {
                          // A1 belongs to the doomed subtree and already misses this frame's
                          // update, while B still gets its own. Tear-down follows B's update and
                          // disables both objects before it destroys either.
                          r.engine().destroy(r.gameObject());
                          // The mark is set at once, although the object stays in memory until the
                          // frame ends. The running callback depends on that.
                          EXPECT_TRUE(r.destroyed());
                        };
                        w.frame();
                        w.frame();
                      },
                      {"A.update", "B.update", "A.disable", "A1.disable", "A.destroy", "A1.destroy", "B.update"}},
        LifecycleCase{"DeactivatingALaterObjectInsideUpdateSkipsItsUpdate",
                      {},
                      [](World& w) {
                        // Takes effect in the middle of the update pass: B.disable is logged
                        // before A1.update, and B's turn is skipped.
                        w.a->onUpdate = [&w](Recorder&) { w.b->gameObject()->setActive(false); };
                        w.frame();
                      },
                      {"A.update", "B.disable", "A1.update"}},
        LifecycleCase{"DestroyingOneComponentKeepsTheObject",
                      {},
                      [](World& w) {
                        // A1's recorder misses the coming update, but its disable and destroy wait
                        // until the end of that frame.
                        w.engine->destroy(w.a1);
                        w.frame();
                      },
                      {"A.update", "B.update", "A1.disable", "A1.destroy"}}),
    [](const testing::TestParamInfo<LifecycleCase>& p) { return p.param.name; });

TEST(LifecycleOrder, DuplicateDestroyingItselfWhileWakingIsNeverEnabledOrStarted) {
  // The callback has to be set by the arrangement, since B wakes during the launch. B was never
  // enabled, so its tear-down logs destroy without a disable.
  World w([](World& world) { world.b->onAwake = [](Recorder& r) { r.engine().destroy(r.gameObject()); }; });
  w.launch();
  w.frame();
  EXPECT_EQ(w.take(), (Journal{"A.awake", "A.enable", "A1.awake", "A1.enable", "B.awake", "A.start", "A1.start",
                               "A.update", "A1.update", "B.destroy"}));
  EXPECT_EQ(w.engine->findObject("P/B"), nullptr);
}

// What a wake-up at scene load sees of the objects authored after its own, and what it may do
// to them before they wake.
struct WakeCase {
  const char* name;
  std::function<void(World&)> arrange;  // before the scene goes live
  Journal expected;                     // the journal of the launch
  friend void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }
};

class WakeAtLoad : public testing::TestWithParam<WakeCase> {};

// Writes the names of the objects active in the hierarchy, in the stable order, into the journal.
void journalActive(Recorder& r, Journal& journal) {
  // Builds a single entry such as "found A A1 B", so an expected list can show exactly when the
  // search ran. Objects that are active but have not woken yet are included.
  std::string names = "found";
  for (Recorder* found : findAll<Recorder>(r.engine())) names += " " + found->gameObject()->name();
  journal.push_back(names);
}

TEST_P(WakeAtLoad, Journal) {
  const WakeCase& c = GetParam();
  World w(c.arrange);
  // No frame is stepped, so the journal holds only what loading causes, without a start or an
  // update.
  w.launch();
  EXPECT_EQ(w.take(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WakeAtLoad,
    testing::Values(WakeCase{"FirstWakeFindsEveryLaterObject",
                             [](World& w) { w.a->onAwake = [&w](Recorder& r) { journalActive(r, w.journal); }; },
                             {"A.awake", "found A A1 B", "A.enable", "A1.awake", "A1.enable", "B.awake", "B.enable"}},
                    WakeCase{"LaterObjectAuthoredInactiveIsNotFound",
                             [](World& w) {
                               // Unlike an object that merely has not had its turn, one authored
                               // inactive is missing from the search and does not wake during the
                               // load.
                               w.b->gameObject()->setActive(false);
                               w.a->onAwake = [&w](Recorder& r) { journalActive(r, w.journal); };
                             },
                             {"A.awake", "found A A1", "A.enable", "A1.awake", "A1.enable"}},
                    WakeCase{"LaterObjectDeactivatedByAWakeNeverWakes",
                             [](World& w) { w.a->onAwake = [&w](Recorder&) { w.b->gameObject()->setActive(false); }; },
                             {"A.awake", "A.enable", "A1.awake", "A1.enable"}},
                    WakeCase{"ChildDeactivatedAndActivatedAgainWakesOnce",
                             [](World& w) {
                               w.a->onAwake = [&w](Recorder&) {
                                 w.a1->gameObject()->setActive(false);
                                 // Wakes and enables A1 on the spot, inside A's own awake and
                                 // therefore before A.enable. When loading then reaches A1, it
                                 // must not wake it a second time.
                                 w.a1->gameObject()->setActive(true);
                               };
                             },
                             {"A.awake", "A1.awake", "A1.enable", "A.enable", "B.awake", "B.enable"}},
                    WakeCase{
                        "LaterObjectDestroyedByAWakeNeverWakes",
                        [](World& w) { w.a->onAwake = [&w](Recorder& r) { r.engine().destroy(w.b->gameObject()); }; },
                        {"A.awake", "A.enable", "A1.awake", "A1.enable"}},
                    WakeCase{"LastWakeFindsEarlierObjectsAwake",
                             [](World& w) { w.b->onAwake = [&w](Recorder& r) { journalActive(r, w.journal); }; },
                             {"A.awake", "A.enable", "A1.awake", "A1.enable", "B.awake", "found A A1 B", "B.enable"}}),
    [](const testing::TestParamInfo<WakeCase>& p) { return p.param.name; });

TEST(LifecycleOrder, UnloadDisablesEverythingThenDestroysEverything) {
  World w;
  w.scenes.add("Q", [&w](Scene& s) { s.createObject("Q1")->addComponent<Recorder>(w.journal); });
  w.launch();
  // Loads "Q" beside "P", whose objects go on updating.
  ASSERT_TRUE(w.engine->loadScene("Q"));
  w.frame();
  w.take();
  auto op = w.engine->unloadSceneAsync("Q");
  // The unload is only requested here. Q1 still gets its update in the next frame, then is
  // disabled and destroyed, and the operation reports done.
  EXPECT_FALSE(op->isDone());
  w.frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(w.take(), (Journal{"A.update", "A1.update", "B.update", "Q1.update", "Q1.disable", "Q1.destroy"}));
  EXPECT_EQ(w.engine->findScene("Q"), nullptr);
}

TEST(LifecycleOrder, SurvivorMovesToHoldingSceneAndOutlivesUnload) {
  World w;
  w.scenes.add("Q", [&w](Scene& s) { s.createObject("Keep")->addComponent<Recorder>(w.journal); });
  w.launch();
  ASSERT_TRUE(w.engine->loadScene("Q"));
  w.frame();
  GameObject* keep = w.engine->findObject("Q/Keep");
  ASSERT_NE(keep, nullptr);
  // Has to come before the frame that carries out the unload, or Keep would be destroyed along
  // with "Q".
  w.engine->dontDestroyOnLoad(keep);
  w.engine->unloadSceneAsync("Q");
  w.frame();
  // Drops the frame of the unload, so the list below shows a full frame in which Keep runs on
  // without its old scene.
  w.take();
  w.frame();
  EXPECT_EQ(w.take(), (Journal{"A.update", "A1.update", "B.update", "Keep.update"}));
  // The same pointer under the new path shows that the object was moved, not copied.
  EXPECT_EQ(w.engine->findObject("DontDestroyOnLoad/Keep"), keep);
}

}  // namespace
