// Every callback that names a component is held through the component's checked handle: once the
// component is gone the call is skipped, whichever list, tween or timer holds it. Run under the
// sanitizers, the freed-component cases would report a use after free if any path kept an address.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/tween_world.h"
#include "support/ui_world.h"

namespace {

using engine::Callback;
using engine::GameObject;
using engine::ui::PointerEvent;
using Journal = std::vector<std::string>;

// A listener component whose journal outlives it, so a call after its destruction would show.
class Hits : public engine::Component {
 public:
  Journal* journal = nullptr;

  void Hit() { journal->push_back("hit"); }
  void OnTile(GameObject* tile) { journal->push_back(tile->name()); }
  void OnValue(int bound, int passed) { journal->push_back(std::to_string(bound) + ":" + std::to_string(passed)); }
  void OnOffset(engine::Vec3 v) { journal->push_back(std::to_string(static_cast<int>(v.x + v.y + v.z))); }
};

Hits* hitsOn(GameObject* o, Journal& journal) {
  auto* h = o->addComponent<Hits>();
  h->journal = &journal;
  return h;
}

constexpr engine::Vec2 kCentre{100, 50};  // UiWorld's screen is 200 x 100

// Lists and the way each is fired ---------------------------------------------------------------

struct ListCase {
  const char* name;
  // Adds `listener` to a list on `target` (a button-sized element); returns how to fire it.
  std::function<std::function<void(test::UiWorld&)>(GameObject* target, Callback listener)> attach;
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class ListenerOfADestroyedComponent : public testing::TestWithParam<ListCase> {};

TEST_P(ListenerOfADestroyedComponent, IsSkippedAtOnceAndDroppedOnceFreed) {
  test::UiWorld w;
  Journal journal;
  GameObject* target = w.box("Target", nullptr, {0, 0}, {40, 40});
  GameObject* listenerObject = w.scene.createObject("Listener");
  Hits* hits = hitsOn(listenerObject, journal);
  const auto fire = GetParam().attach(target, Callback::bind<&Hits::Hit>(hits));
  fire(w);
  EXPECT_EQ(journal, Journal{"hit"});

  w.engine.destroy(listenerObject);
  fire(w);  // marked, not yet freed: already gone for callbacks
  w.frame();
  fire(w);  // freed
  EXPECT_EQ(journal, Journal{"hit"});
}

INSTANTIATE_TEST_SUITE_P(Lists, ListenerOfADestroyedComponent,
                         testing::Values(ListCase{"CallbackList",
                                                  [](GameObject*, Callback listener) {
                                                    auto list = std::make_shared<engine::CallbackList>();
                                                    list->addListener(listener);
                                                    return [list](test::UiWorld&) { list->invoke(); };
                                                  }},
                                         ListCase{"ButtonClick",
                                                  [](GameObject* target, Callback listener) {
                                                    target->addComponent<engine::ui::Button>()->onClick.addListener(
                                                        listener);
                                                    return [](test::UiWorld& w) { w.clickAt(kCentre); };
                                                  }},
                                         ListCase{"TriggerEntry",
                                                  [](GameObject* target, Callback listener) {
                                                    target->addComponent<engine::ui::EventTrigger>()->addListener(
                                                        PointerEvent::Click, listener);
                                                    return [](test::UiWorld& w) { w.clickAt(kCentre); };
                                                  }}),
                         [](const testing::TestParamInfo<ListCase>& p) { return std::string(p.param.name); });

TEST(CallbackList, ListenersOfDestroyedComponentsNoLongerCount) {
  test::UiWorld w;
  Journal journal;
  engine::CallbackList list;
  GameObject* doomed = w.scene.createObject("Doomed");
  list.addListener(Callback::bind<&Hits::Hit>(hitsOn(w.scene.createObject("Kept"), journal)));
  list.addListener(Callback::bind<&Hits::Hit>(hitsOn(doomed, journal)));
  EXPECT_EQ(list.listenerCount(), 2u);
  w.engine.destroy(doomed);
  EXPECT_EQ(list.listenerCount(), 1u);
  w.frame();
  list.invoke();
  EXPECT_EQ(journal, Journal{"hit"});
}

// Listeners with context ------------------------------------------------------------------------

// One handler of a puzzle serves every tile: the tile rides along as the listener's context.
TEST(ListenerContext, OneHandlerKnowsItsTileAndEachTileIsRemovedOrLostAlone) {
  test::UiWorld w;
  Journal journal;
  Hits* puzzle = hitsOn(w.scene.createObject("Puzzle"), journal);
  GameObject* tiles[] = {w.scene.createObject("A"), w.scene.createObject("B"), w.scene.createObject("C")};
  engine::CallbackList list;
  for (GameObject* tile : tiles) list.addListener(Callback::bind<&Hits::OnTile>(puzzle, tile));
  list.invoke();
  EXPECT_EQ(journal, (Journal{"A", "B", "C"}));

  list.removeListener(Callback::bind<&Hits::OnTile>(puzzle, tiles[1]));
  EXPECT_EQ(list.listenerCount(), 2u);
  w.engine.destroy(tiles[2]);  // a destroyed context skips its call, like a destroyed target
  w.frame();
  journal.clear();
  list.invoke();
  EXPECT_EQ(journal, Journal{"A"});

  w.engine.destroy(puzzle);
  w.frame();
  journal.clear();
  list.invoke();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(list.listenerCount(), 0u);
}

TEST(ListenerContext, ValuesRideAlongBeforeTheCallsOwnArgumentsAndTakePartInEquality) {
  test::UiWorld w;
  Journal journal;
  Hits* hits = hitsOn(w.scene.createObject("Puzzle"), journal);
  using OnInt = engine::Delegate<void(int)>;
  const OnInt three = OnInt::bind<&Hits::OnValue>(hits, 3);
  three(4);
  Callback::bind<&Hits::OnOffset>(hits, engine::Vec3{1, 2, 3})();
  EXPECT_EQ(journal, (Journal{"3:4", "6"}));
  EXPECT_EQ(three, OnInt::bind<&Hits::OnValue>(hits, 3));
  EXPECT_FALSE(three == OnInt::bind<&Hits::OnValue>(hits, 4));
  EXPECT_FALSE(Callback::bind<&Hits::OnTile>(hits, hits->gameObject()) ==
               Callback::bind<&Hits::OnTile>(hits, w.canvas));
}

// Tween calls -----------------------------------------------------------------------------------

struct TweenCallCase {
  const char* name;
  // Hands `call` to the tween manager in one of its forms; moves `object` meanwhile.
  void (*start)(test::TweenWorld& w, Callback call);
  size_t aliveAfter;  // tweens, sequences and delayed calls left once the call's component is gone
  friend void PrintTo(const TweenCallCase& c, std::ostream* os) { *os << c.name; }
};

class CallIntoADestroyedComponent : public testing::TestWithParam<TweenCallCase> {};

TEST_P(CallIntoADestroyedComponent, IsNeverMade) {
  test::TweenWorld w;
  Journal journal;
  GameObject* listenerObject = w.scene.createObject("Listener");
  GetParam().start(w, Callback::bind<&Hits::Hit>(hitsOn(listenerObject, journal)));
  w.frames(1);
  w.engine.destroy(listenerObject);
  w.frames(10);  // freed at the end of the first of these
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(w.tweens.count(), GetParam().aliveAfter);
}

TEST_P(CallIntoADestroyedComponent, IsNeverMadeWhenItsContextIsGone) {
  test::TweenWorld w;
  Journal journal;
  GameObject* tile = w.scene.createObject("Tile");
  GetParam().start(w, Callback::bind<&Hits::OnTile>(hitsOn(w.object, journal), tile));
  w.frames(1);
  w.engine.destroy(tile);
  w.frames(10);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(w.tweens.count(), GetParam().aliveAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CallIntoADestroyedComponent,
    testing::Values(TweenCallCase{"DelayedCall",
                                  [](test::TweenWorld& w, Callback call) { w.tweens.delayedCall(0.3f, call); }, 0},
                    TweenCallCase{"Completion",
                                  [](test::TweenWorld& w, Callback call) {
                                    w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.3f).onComplete(call);
                                  },
                                  0},
                    // The sequence goes on moving its parts; only the call is skipped.
                    TweenCallCase{"SequenceCall",
                                  [](test::TweenWorld& w, Callback call) {
                                    w.tweens.sequence()
                                        .append(w.tweens.localMoveAxis(w.object, engine::Axis::X, 1, 0.3f))
                                        .appendCallback(call)
                                        .loops(-1);
                                  },
                                  1}),
    [](const testing::TestParamInfo<TweenCallCase>& p) { return std::string(p.param.name); });

}  // namespace
