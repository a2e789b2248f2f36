/*
 * Drives a simulated pointer over a small board of overlapping and nested elements and checks who
 * receives which event, when the pointer counts as being over the UI, and which presses are left
 * for the scene. Elements write to a shared journal, and take() hands back what has gathered
 * there, so the tests compare whole sequences, including the absence of events. Two table-driven
 * suites build a fresh board for each case; the closing tests cover the scene hand-off and
 * listeners added during dispatch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/ui_world.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::PointerEvent;
using test::UiWorld;
using Journal = UiWorld::Journal;

// On the 200 x 100 canvas (screen pixels, origin top left):
//   A      button, x 20..80,  y 20..80
//   B      button, x 30..90,  y 20..80 (a later sibling: on top of A where they overlap)
//   Panel  button, x 110..190, y 20..80, with
//     Icon image without a handler, x 140..160, y 40..60
struct Board : UiWorld {
  // Offsets run from the canvas centre (100, 50) with y pointing up, so A at -50 and 60 wide spans
  // 20..80. Declaration order matters: B must be created after A to lie on top of it, and panel
  // before the icon that has it as parent.
  GameObject* a = button("A", nullptr, {-50, 0}, {60, 60});
  GameObject* b = button("B", nullptr, {-40, 0}, {60, 60});
  GameObject* panel = button("Panel", nullptr, {50, 0}, {80, 60});
  GameObject* icon = box("Icon", panel, {0, 0}, {20, 20});

  /// A full-screen button over everything else.
  GameObject* overlay(bool blocksRaycasts) {
    // Lies on top only because it is created after the board's own elements, as a later sibling of
    // them.
    GameObject* o = button("Overlay", nullptr, {0, 0}, {200, 100});
    o->addComponent<engine::ui::CanvasGroup>()->setBlocksRaycasts(blocksRaycasts);
    return o;
  }
  void probe(GameObject* o, std::vector<PointerEvent> takes) { o->addComponent<Probe>(journal, std::move(takes)); }
};

// Each point picks out one situation: x 25 is left of B, x 85 is right of A, x 50 is inside both,
// x 120 is on the panel but left of the icon, and y 95 is below all the buttons.
constexpr Vec2 kOnA{25, 50}, kOnAB{50, 50}, kOnB{85, 50}, kOnPanel{120, 50}, kOnIcon{150, 50}, kOnNothing{100, 95};

// One routing scenario: act runs on a new board and expected is the full journal afterwards. The
// name becomes part of the test's name, so it must be unique and use only characters allowed
// there. PrintTo makes a failure report show that name instead of raw bytes.
struct RouteCase {
  const char* name;
  std::function<void(Board&)> act;
  Journal expected;
  friend void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
};

class Routing : public testing::TestWithParam<RouteCase> {};

TEST_P(Routing, Events) {
  Board w;
  // Parks the pointer on empty canvas and throws away whatever that recorded, so the comparison
  // covers only what act causes.
  w.moveTo(kOnNothing);
  w.take();
  GetParam().act(w);
  EXPECT_EQ(w.take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Routing,
    testing::Values(RouteCase{"TopmostTakesTheClick", [](Board& w) { w.clickAt(kOnAB); }, {"B.click"}},
                    RouteCase{"ClickBubblesToTheAncestorButton", [](Board& w) { w.clickAt(kOnIcon); }, {"Panel.click"}},
                    RouteCase{"EnterAndExitFollowThePointerWithoutRepeatsWithinAnElement",
                              [](Board& w) {
                                // Both elements listen, so the journal shows the whole hover
                                // chain. Reaching the icon enters it and then its parent. Stepping
                                // off it onto the panel exits only the icon, since the panel is
                                // still hovered, and the repeated point adds nothing. Leaving
                                // altogether exits the icon first, then the panel.
                                w.probe(w.panel, {PointerEvent::Enter, PointerEvent::Exit});
                                w.probe(w.icon, {PointerEvent::Enter, PointerEvent::Exit});
                                for (Vec2 p : {kOnIcon, kOnPanel, kOnPanel, kOnIcon, kOnNothing}) w.moveTo(p);
                              },
                              {"Icon.enter", "Panel.enter", "Icon.exit", "Icon.enter", "Icon.exit", "Panel.exit"}},
                    RouteCase{"ExitThenEnterWhenMovingBetweenSiblings",
                              [](Board& w) {
                                w.probe(w.a, {PointerEvent::Enter, PointerEvent::Exit});
                                w.probe(w.b, {PointerEvent::Enter, PointerEvent::Exit});
                                // At x 50 the pointer is still inside A's rectangle, yet A is left
                                // because B covers it there. The exit is reported before the
                                // enter, and the last move stays within B and adds nothing.
                                for (Vec2 p : {kOnA, kOnAB, kOnB}) w.moveTo(p);
                              },
                              {"A.enter", "A.exit", "B.enter"}},
                    RouteCase{"PressAndReleaseOnDifferentElementsIsNoClick",
                              [](Board& w) {
                                // Neither A nor Panel may click: the press belongs to one button
                                // and the release lands on another.
                                w.moveTo(kOnA);
                                w.press();
                                w.moveTo(kOnPanel);
                                w.release();
                              },
                              {}},
                    RouteCase{"PressOnTheIconReleaseBesideItIsTheSameButtonsClick",
                              [](Board& w) {
                                // The press hits the icon and the release hits the panel itself.
                                // It is still a click because both points lead to the same
                                // handling button, so the elements directly hit need not match.
                                w.moveTo(kOnIcon);
                                w.press();
                                w.moveTo(kOnPanel);
                                w.release();
                              },
                              {"Panel.click"}},
                    RouteCase{"DownAndUpGoWhereThePressWentDown",
                              [](Board& w) {
                                // Up goes to A although nothing is under the pointer at release,
                                // so an element that saw the press also learns of its end.
                                w.probe(w.a, {PointerEvent::Down, PointerEvent::Up});
                                w.moveTo(kOnA);
                                w.press();
                                w.moveTo(kOnNothing);
                                w.release();
                              },
                              {"A.down", "A.up"}},
                    RouteCase{"HeldButtonDoesNotClickAgain",
                              [](Board& w) {
                                w.moveTo(kOnB);
                                w.press();
                                // Frames pass both while the button is held and after release; the
                                // journal must still hold a single click.
                                w.frame();
                                w.frame();
                                w.release();
                                w.frame();
                              },
                              {"B.click"}},
                    RouteCase{"AnElementMovingUnderTheRestingPointerIsEnteredAndLeft",
                              [](Board& w) {
                                w.probe(w.b, {PointerEvent::Enter, PointerEvent::Exit});
                                auto* rect = w.b->getComponent<engine::ui::RectTransform>();
                                // The pointer rests at (100, 95). Centred 40 below the middle, B
                                // spans x 70..130 and y 60..120 and so slides under it. Hover must
                                // therefore be worked out again each frame, not only on pointer
                                // movement, and the second frame must not repeat the enter.
                                rect->setAnchoredPosition({0, -40});
                                w.frame();
                                w.frame();
                                rect->setAnchoredPosition({-40, 0});
                                w.frame();
                              },
                              {"B.enter", "B.exit"}},
                    RouteCase{"GroupWithoutInputBlockingLetsThePointerThrough",
                              [](Board& w) {
                                w.overlay(false);
                                w.clickAt(kOnB);
                              },
                              {"B.click"}},
                    RouteCase{"BlockingGroupTakesThePointer",
                              [](Board& w) {
                                w.overlay(true);
                                w.clickAt(kOnB);
                              },
                              {"Overlay.click"}},
                    RouteCase{"NonInteractableButtonNeitherClicksNorPassesTheClickOn",
                              [](Board& w) {
                                // At this point A lies beneath B. The disabled button still takes
                                // the pointer, so the click must not fall through to A.
                                w.b->getComponent<engine::ui::Button>()->setInteractable(false);
                                w.clickAt(kOnAB);
                              },
                              {}},
                    RouteCase{"NonInteractableGroupStopsTheButtonsBelowIt",
                              [](Board& w) {
                                // The click on the icon would otherwise bubble up to Panel. The
                                // click on B shows that the group's flag doesn't reach outside its
                                // own subtree.
                                w.panel->addComponent<engine::ui::CanvasGroup>()->setInteractable(false);
                                w.clickAt(kOnIcon);
                                w.clickAt(kOnB);
                              },
                              {"B.click"}},
                    RouteCase{"TriggerEntriesTakeTheirEventsBeforeTheAncestor",
                              [](Board& w) {
                                auto* trigger = w.icon->addComponent<engine::ui::EventTrigger>();
                                // The delegate keeps the listener's address, so the first listener
                                // must stay where it is when the second is pushed.
                                w.listeners.push_back({&w.journal, "IconEnter"});
                                trigger->addListener(
                                    PointerEvent::Enter,
                                    engine::Delegate<void()>::bind<&UiWorld::Listener::clicked>(&w.listeners.back()));
                                w.listeners.push_back({&w.journal, "IconClick"});
                                trigger->addListener(
                                    PointerEvent::Click,
                                    engine::Delegate<void()>::bind<&UiWorld::Listener::clicked>(&w.listeners.back()));
                                // Both entries end in ".click" because the listener's method adds
                                // that suffix whatever the event. Panel.click is missing from the
                                // expected journal: the icon's own Click entry takes the event, so
                                // it doesn't bubble.
                                w.clickAt(kOnIcon);
                              },
                              {"IconEnter.click", "IconClick.click"}},
                    RouteCase{"DestroyedElementGetsNothingMore",
                              [](Board& w) {
                                w.probe(w.panel, {PointerEvent::Enter, PointerEvent::Exit, PointerEvent::Click});
                                w.moveTo(kOnPanel);
                                w.press();
                                // Destroyed between press and release, the panel was both hovered
                                // and pressed. Neither the Exit nor the Click it listens for may
                                // arrive afterwards, so only the earlier enter is recorded.
                                w.engine.destroy(w.panel);
                                w.release();
                                w.moveTo(kOnNothing);
                              },
                              {"Panel.enter"}},
                    RouteCase{"AnElementHiddenWhileHoveredGetsItsExit",
                              [](Board& w) {
                                w.probe(w.panel, {PointerEvent::Enter, PointerEvent::Exit});
                                w.moveTo(kOnPanel);
                                w.panel->setActive(false);
                                // The first frame delivers the exit without any pointer movement;
                                // the second checks that it isn't sent again.
                                w.frame();
                                w.frame();
                              },
                              {"Panel.enter", "Panel.exit"}},
                    RouteCase{"AnElementThatStopsTakingThePointerWhileHoveredGetsItsExit",
                              [](Board& w) {
                                w.probe(w.panel, {PointerEvent::Enter, PointerEvent::Exit});
                                w.moveTo(kOnPanel);
                                // The panel stays active and visible here; losing its claim on the
                                // pointer is enough to end the hover.
                                w.panel->addComponent<engine::ui::CanvasGroup>()->setBlocksRaycasts(false);
                                w.frame();
                              },
                              {"Panel.enter", "Panel.exit"}},
                    RouteCase{"WithoutAnEventSystemNothingIsDelivered",
                              [](Board& w) {
                                w.probe(w.b, {PointerEvent::Enter});
                                // Switches off both kinds of delivery at once: the probe sees no
                                // Enter, and B's button doesn't click.
                                w.events->setActive(false);
                                w.moveTo(kOnB);
                                w.clickAt(kOnB);
                              },
                              {}}),
    [](const testing::TestParamInfo<RouteCase>& p) { return std::string(p.param.name); });

// One question to isPointerOverUI(): arrange changes the board before the pointer moves, and over
// is the expected answer.
struct OverCase {
  const char* name;
  std::function<void(Board&)> arrange;
  Vec2 pointer;
  bool over;
  friend void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }
};

class PointerOver : public testing::TestWithParam<OverCase> {};

TEST_P(PointerOver, Test) {
  Board w;
  // Cases that use the board as it stands leave arrange empty, and calling an empty std::function
  // throws.
  if (GetParam().arrange) GetParam().arrange(w);
  w.moveTo(GetParam().pointer);
  EXPECT_EQ(w.engine.ui().isPointerOverUI(), GetParam().over);
}

// Being over the UI doesn't require a handler, as the plain icon shows. The inactive case uses x
// 85 because A ends at 80, so hiding B leaves nothing else under the pointer.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOver,
    testing::Values(OverCase{"OverAButton", {}, kOnB, true}, OverCase{"OverNothing", {}, kOnNothing, false},
                    OverCase{"OverAnImageWithoutAHandler", {}, kOnIcon, true},
                    OverCase{"ImageThatIsNoInputTarget",
                             [](Board& w) {
                               // Centred 45 below the middle, Hand spans x 90..110 and y 90..100
                               // and so covers kOnNothing. It is drawn there, but with its raycast
                               // target off it doesn't count.
                               GameObject* hand = w.box("Hand", nullptr, {0, -45}, {20, 10});
                               hand->getComponent<engine::ui::Image>()->setRaycastTarget(false);
                             },
                             kOnNothing, false},
                    OverCase{"HandlerWithoutAnImage",
                             [](Board& w) {
                               // The opposite of Hand, in the same place: the image is disabled,
                               // but the Click handler alone makes the rectangle an input target.
                               GameObject* zone = w.box("Zone", nullptr, {0, -45}, {20, 10});
                               zone->getComponent<engine::ui::Image>()->setEnabled(false);
                               w.probe(zone, {PointerEvent::Click});
                             },
                             kOnNothing, true},
                    OverCase{"OverlayWithBlockingOff", [](Board& w) { w.overlay(false); }, kOnNothing, false},
                    OverCase{"OverlayWithBlockingOn", [](Board& w) { w.overlay(true); }, kOnNothing, true},
                    OverCase{"InactiveElement", [](Board& w) { w.b->setActive(false); }, kOnB, false},
                    OverCase{"WithoutAnEventSystem", [](Board& w) { w.events->setActive(false); }, kOnB, false}),
    [](const testing::TestParamInfo<OverCase>& p) { return std::string(p.param.name); });

// Records the presses the scene side is handed.
struct ScenePresses {
  std::vector<Vec2> at;
  void press(const engine::ScenePress& p) {
    // Keeps only the Down kind, so one click adds at most one point.
    if (p.kind == engine::ScenePress::Kind::Down) at.push_back(p.screen);
  }
};

TEST(ScenePointer, GetsOnlyPressesThatNoElementTakes) {
  Board w;
  ScenePresses scene;
  // The delegate stores the address of scene, which therefore has to live as long as clicks are
  // sent.
  w.engine.scenePointer() = engine::Delegate<void(const engine::ScenePress&)>::bind<&ScenePresses::press>(&scene);
  w.clickAt(kOnB);
  w.clickAt(kOnNothing);
  GameObject* overlay = w.overlay(false);
  // The point (5, 5) is outside the board's own buttons, so only the overlay can take it. With
  // blocking off the press reaches the scene; with blocking on, the same click goes to the
  // overlay's button.
  w.clickAt({5, 5});
  overlay->getComponent<engine::ui::CanvasGroup>()->setBlocksRaycasts(true);
  w.clickAt({5, 5});
  // Of four clicks, the scene gets the second and third and the buttons the first and fourth, so
  // no press is delivered to both sides.
  EXPECT_EQ(scene.at, (std::vector<Vec2>{kOnNothing, {5, 5}}));
  EXPECT_EQ(w.take(), (Journal{"B.click", "Overlay.click"}));
}

// Adding a listener during dispatch grows the very list being worked through. The new entry must
// wait for the next event, and the growth must not upset the running call.
TEST(EventTrigger, ListenerAddedFromItsOwnCallbackRunsFromTheNextEvent) {
  struct Adder {
    engine::ui::EventTrigger* trigger;
    UiWorld::Listener* late;
    void add() {
      trigger->addListener(PointerEvent::Click, engine::Delegate<void()>::bind<&UiWorld::Listener::clicked>(late));
    }
  };
  Board w;
  auto* trigger = w.icon->addComponent<engine::ui::EventTrigger>();
  w.listeners.push_back({&w.journal, "Late"});
  // Takes the listener's address after it has been pushed, and no more are pushed later that could
  // move it.
  Adder adder{trigger, &w.listeners.back()};
  trigger->addListener(PointerEvent::Click, engine::Delegate<void()>::bind<&Adder::add>(&adder));
  w.clickAt(kOnIcon);
  // The first click runs only Adder, which appends Late while the event is still being handled.
  EXPECT_EQ(w.take(), Journal{});
  w.clickAt(kOnIcon);
  // The second click runs Adder again and then the Late entry from the first click. The entry
  // added just now stays silent, so Late appears once, not twice.
  EXPECT_EQ(w.take(), Journal{"Late.click"});
  // The original entry plus one added by each of the two clicks: 1 + 2 = 3.
  EXPECT_EQ(trigger->entries.size(), 3u);
}

}  // namespace
