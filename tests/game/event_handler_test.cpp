/*
 * Pins down what a raise does when handlers change the subscriber list under it, and what the
 * trace switch logs. Each case wires named listeners, raises the same event with 1 and then 2, and
 * compares the shared journal of "name:index" entries with the expected order. The event lists are
 * static and hold pointers to the listeners, so tests must reset them to stay independent.
 */
#include "game/core/event_handler.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/log.h"

namespace {

using Journal = std::vector<std::string>;

// A listener with a name; its handler records the call and runs an optional action once.
struct Listener {
  std::string name;
  Journal* journal;
  std::function<void(Listener&)> action;
  void OnChangeItemEvent(int index) {
    journal->push_back(name + ":" + std::to_string(index));
    // Emptying action before it runs means a nested raise that re-enters this handler finds
    // nothing to run, so it cannot recurse without end. The local copy also keeps the callable
    // alive while it executes.
    if (auto run = std::exchange(action, nullptr)) run(*this);
  }
  void subscribe() { EventHandler::ChangeItemEvent.subscribe<&Listener::OnChangeItemEvent>(this); }
  void unsubscribe() { EventHandler::ChangeItemEvent.unsubscribe<&Listener::OnChangeItemEvent>(this); }
};

struct ReentryCase {
  const char* name;
  // Wires listeners a, b, c (a and b subscribed, c not) before two raises.
  std::function<void(Listener& a, Listener& b, Listener& c)> arrange;
  Journal expected;  // calls of raise 1 then raise 2
  // GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
  // of the raw bytes of the struct.
  friend void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }
};

class BusReentry : public testing::TestWithParam<ReentryCase> {
 protected:
  void SetUp() override { EventHandler::Reset(); }
  // The listeners are locals of the test body and are gone by now, so their subscriptions must not
  // last into the next test.
  void TearDown() override { EventHandler::Reset(); }
};

// A raise works on the list as it stood when it began. In HandlerUnsubscribesALaterOne, a removes
// b during raise 1, yet b:1 is still recorded; raise 2 is the first to skip b.
TEST_P(BusReentry, RaiseCallsTheListItStartedWith) {
  Journal journal;
  Listener a{"a", &journal, {}}, b{"b", &journal, {}}, c{"c", &journal, {}};
  a.subscribe();
  b.subscribe();
  GetParam().arrange(a, b, c);
  EventHandler::CallChangeItemEvent(1);
  EventHandler::CallChangeItemEvent(2);
  EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusReentry,
    testing::Values(
        ReentryCase{"Plain", [](Listener&, Listener&, Listener&) {}, {"a:1", "b:1", "a:2", "b:2"}},
        ReentryCase{"HandlerUnsubscribesItself",
                    [](Listener& a, Listener&, Listener&) { a.action = [](Listener& self) { self.unsubscribe(); }; },
                    {"a:1", "b:1", "b:2"}},
        ReentryCase{"HandlerUnsubscribesALaterOne",
                    [](Listener& a, Listener& b, Listener&) { a.action = [&b](Listener&) { b.unsubscribe(); }; },
                    {"a:1", "b:1", "a:2"}},
        ReentryCase{"HandlerSubscribesANewOne",
                    [](Listener& a, Listener&, Listener& c) { a.action = [&c](Listener&) { c.subscribe(); }; },
                    {"a:1", "b:1", "a:2", "b:2", "c:2"}},
        ReentryCase{"SameHandlerTwiceRunsTwice",
                    [](Listener& a, Listener&, Listener&) { a.subscribe(); },
                    {"a:1", "b:1", "a:1", "a:2", "b:2", "a:2"}},
        ReentryCase{"UnsubscribeRemovesTheLastEqualEntry",
                    [](Listener& a, Listener& b, Listener&) {
                      a.subscribe();    // a b a
                      b.subscribe();    // a b a b
                      a.unsubscribe();  // a b b
                    },
                    {"a:1", "b:1", "b:1", "a:2", "b:2", "b:2"}},
        ReentryCase{"UnsubscribingAStrangerChangesNothing",
                    [](Listener&, Listener&, Listener& c) { c.unsubscribe(); },
                    {"a:1", "b:1", "a:2", "b:2"}},
        ReentryCase{"NestedRaiseSeesTheNewList",
                    [](Listener& a, Listener&, Listener& c) {
                      // The outer raise 1 holds only a and b. The nested raise starts after c has
                      // joined, so 9 reaches a, b and c; then the outer one resumes with b:1 and c
                      // never hears 1.
                      a.action = [&c](Listener&) {
                        c.subscribe();
                        EventHandler::CallChangeItemEvent(9);
                      };
                    },
                    {"a:1", "a:9", "b:9", "c:9", "b:1", "a:2", "b:2", "c:2"}}),
    [](const testing::TestParamInfo<ReentryCase>& p) { return p.param.name; });

TEST(Bus, RaiseWithoutSubscribersDoesNothingAndTraceNamesThePayload) {
  EventHandler::Reset();
  engine::log::Capture capture;
  EventHandler::CallItemUsedEvent(ItemName::BoxKey);
  EXPECT_TRUE(capture.lines().empty());
  EventHandler::trace = true;
  EventHandler::CallItemUsedEvent(ItemName::BoxKey);
  EventHandler::CallGamePassEvent("GameBox");
  // The switch is static too, so it is turned off before the check to keep later tests from
  // logging. The expected text shows an enum payload printed bare and a string payload in quotes.
  EventHandler::trace = false;
  EXPECT_EQ(capture.text(), "[trace] ItemUsedEvent(BoxKey)\n[trace] GamePassEvent(\"GameBox\")\n");
}

}  // namespace
