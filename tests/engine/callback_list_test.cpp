/*
 * Checks how a callback list behaves when its targets vanish or its listeners change, by comparing
 * the order of entries in the shared Probe journal. The scene tests launch fixture content and
 * fire the button's onDone, whose calls come from the scene, with run-time listeners added on top.
 * The other tests build a bare list and let a listener edit it during invoke. The journal is
 * static, so entries stay until cleared.
 */
#include <gtest/gtest.h>

#include "support/fixture_content.h"

namespace {

using engine::Delegate;
using engine::GameObject;
using test::FixtureContent;
using test::Probe;
using Journal = std::vector<std::string>;

// Run-time listeners that write to the probe journal, and can remove themselves or others.
struct Listener {
  std::string name;
  engine::CallbackList* list = nullptr;
  Listener* removes = nullptr;
  // Logs before removing, so a listener that removes itself still shows up in that run. Removal
  // works by equality: a newly bound delegate with the same method and object matches the one
  // added earlier.
  void run() {
    Probe::journal.push_back(name);
    if (removes) list->removeListener(Delegate<void()>::bind<&Listener::run>(removes));
  }
  Delegate<void()> delegate() { return Delegate<void()>::bind<&Listener::run>(this); }
};

struct CallsScene : testing::Test {
  FixtureContent content{{"Calls"}};
  Probe* button = nullptr;
  void SetUp() override {
    ASSERT_TRUE(content.engine->launch());
    button = content.engine->findObject("Calls/Button")->getComponent<Probe>();
  }
};

TEST_F(CallsScene, SceneCallsRunInOrderThenListeners) {
  Listener first{"first"}, second{"second"};
  button->onDone.addListener(first.delegate());
  button->onDone.addListener(second.delegate());
  button->onDone.invoke();
  EXPECT_EQ(Probe::journal, (Journal{"A.Ping", "B.Say(hi)", "A.Scale(2.00)", "B.SetFlag(true)", "first", "second"}));
}

TEST_F(CallsScene, CallsToADestroyedTargetOrComponentAreSkipped) {
  // The first invoke happens while A is only marked for destruction, the later one after a
  // component alone is destroyed and its object B kept.
  content.engine->destroy(content.engine->findObject("Calls/A"));
  button->onDone.invoke();
  EXPECT_EQ(Probe::journal, (Journal{"B.Say(hi)", "B.SetFlag(true)"}));
  content.engine->step(1.0 / 60);  // A is freed now
  Probe::journal.clear();
  content.engine->destroy(content.engine->findObject("Calls/B")->getComponent<Probe>());
  button->onDone.invoke();
  EXPECT_TRUE(Probe::journal.empty());
}

struct RemovalCase {
  const char* name;
  int remover;  // index of the listener that removes another while the list runs
  int removed;
  // Journals of the invoke during which the removal happens and of the one after it. With remover
  // 0 and removed 2, listener 2 is already missing from the first; with 2 and 0, listener 0 has
  // run by then and is missing only from the second.
  Journal firstRun, secondRun;
};

class ListenerRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(ListenerRemoval, WhileTheListRuns) {
  const RemovalCase& c = GetParam();
  Probe::journal.clear();
  engine::CallbackList list;
  Listener ls[3] = {{"0"}, {"1"}, {"2"}};
  for (Listener& l : ls) {
    l.list = &list;
    list.addListener(l.delegate());
  }
  ls[c.remover].removes = &ls[c.removed];
  list.invoke();
  EXPECT_EQ(Probe::journal, c.firstRun);
  // The second run must only show what the first left behind, without another removal.
  ls[c.remover].removes = nullptr;
  Probe::journal.clear();
  list.invoke();
  EXPECT_EQ(Probe::journal, c.secondRun);
  EXPECT_EQ(list.listenerCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Table, ListenerRemoval,
                         testing::Values(RemovalCase{"Itself", 1, 1, {"0", "1", "2"}, {"0", "2"}},
                                         RemovalCase{"ALaterOne", 0, 2, {"0", "1"}, {"0", "1"}},
                                         RemovalCase{"AnEarlierOne", 2, 0, {"0", "1", "2"}, {"1", "2"}}),
                         [](const testing::TestParamInfo<RemovalCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(CallbackList, AListenerAddedWhileRunningWaitsForTheNextInvoke) {
  Probe::journal.clear();
  engine::CallbackList list;
  struct Adder {
    engine::CallbackList* list;
    Listener* late;
    void run() {
      Probe::journal.push_back("adder");
      list->addListener(late->delegate());
      late = nullptr;
    }
  };
  Listener late{"late"};
  Adder adder{&list, &late};
  list.addListener(Delegate<void()>::bind<&Adder::run>(&adder));
  list.invoke();
  EXPECT_EQ(Probe::journal, (Journal{"adder"}));
}

}  // namespace
