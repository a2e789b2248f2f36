/*
 * Runs the whole inventory bar in a persistent scene and checks what a player would see of it:
 * index, buttons, slot picture, tooltip and sliding panel. Adding or using an item makes the
 * inventory report a record and an index over the static event bus; the bar takes the index, sets
 * its buttons and has the slot show the record. A step on the bar goes back to the inventory,
 * which answers with another report if the index lies in its list. Tests enter this circle by
 * picking up items, raising events, stepping the bar or sending pointer events to the slot. The
 * journal collects log lines and sounds, and is emptied after launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "game/flow/save_load_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/inventory_ui.h"
#include "game/inventory/item_tooltip.h"
#include "game/inventory/settle_bag.h"
#include "game/inventory/slot_ui.h"
#include "support/game_world.h"

namespace {

using Lines = std::vector<std::string>;
using engine::ui::PointerEvent;

// Writes every selection the slot raises.
struct SelectionWitness {
  // One line for each event, in the order raised, so comparing the whole list also proves that no
  // further event came.
  Lines seen;
  SelectionWitness() { EventHandler::ItemSelectedEvent.subscribe<&SelectionWitness::On>(this); }
  // The bus is static and holds a pointer to this object, so the subscription must end with it;
  // otherwise a later selection would call into a dead witness.
  ~SelectionWitness() { EventHandler::ItemSelectedEvent.unsubscribe<&SelectionWitness::On>(this); }
  void On(const ItemDetails* d, bool selected) {
    seen.push_back(std::string(d ? enumName(d->itemName) : "none") + (selected ? " selected" : " dropped"));
  }
};

// References a test leaves unset.
struct Unset {
  // All false means a fully wired bar. A row of the missing-reference test sets a single flag, so
  // one report can be traced to one reference.
  bool slot = false, tooltip = false, label = false, image = false;
};

// The persistent scene with the inventory (catalogue Heart, BoxKey, BoxButtom, each with its
// own picture) and the whole bar: buttons, slot with image, tooltip with label, bag panel with
// its button.
struct BarWorld : test::GameWorld {
  // The scene builder handed to GameWorld writes to the members below, so it has to run at
  // launch() in the constructor's body. If it ran while the base was being built, these
  // initialisers would afterwards reset the pointers to null.
  std::shared_ptr<ItemDataList> catalogue = std::make_shared<ItemDataList>();
  std::shared_ptr<engine::Sprite> withDrag = std::make_shared<engine::Sprite>();
  InventoryManager* inventory = nullptr;
  InventoryUI* bar = nullptr;
  SlotUI* slot = nullptr;
  engine::ui::Button* left = nullptr;
  engine::ui::Button* right = nullptr;
  engine::ui::TextLabel* label = nullptr;
  engine::GameObject* panel = nullptr;
  SettleBag* bag = nullptr;

  explicit BarWorld(Unset unset = {})
      : GameWorld({"Room"}, [this, unset](engine::Scene& s) {
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          engine::GameObject* canvas = s.createObject("Canvas");
          canvas->addComponent<engine::ui::Canvas>();
          auto rect = [&](const char* name, engine::GameObject* parent) {
            engine::GameObject* o = s.createObject(name, parent);
            o->addComponent<engine::ui::RectTransform>();
            return o;
          };
          engine::GameObject* slotObject = rect("Slot", canvas);
          auto* image = slotObject->addComponent<engine::ui::Image>();
          slot = slotObject->addComponent<SlotUI>();
          slot->withDrag = withDrag;
          if (!unset.image) slot->itemImage = image;
          engine::GameObject* tip = rect("Tooltip", canvas);
          auto* tooltip = tip->addComponent<ItemTooltip>();
          label = tip->addComponent<engine::ui::TextLabel>();
          if (!unset.label) tooltip->itemNameText = label;
          if (!unset.tooltip) slot->tooltip = tooltip;
          // The tooltip starts hidden so that a test can tell a hover that shows it from one that
          // does nothing.
          tip->setActive(false);
          left = rect("Left", canvas)->addComponent<engine::ui::Button>();
          right = rect("Right", canvas)->addComponent<engine::ui::Button>();
          bar = rect("Bar", canvas)->addComponent<InventoryUI>();
          bar->leftButton = left;
          bar->rightButton = right;
          if (!unset.slot) bar->slotUI = slot;
          inventory = s.createObject("Inventory")->addComponent<InventoryManager>();
          inventory->itemData = catalogue;
          // The inventory gets the slot even when the bar's own reference is left unset, which
          // keeps the two references apart: the missing one is then the bar's alone.
          inventory->slotUI = slot;
          panel = rect("Panel", canvas);
          // The bag's button is a child of the panel it slides, so the tests read the panel's
          // position and not the button's.
          bag = rect("BagButton", panel)->addComponent<SettleBag>();
        }) {
    // The inventory shares this catalogue by pointer, so filling it here, before launch(), is
    // enough for the records to be there when the scene starts.
    for (ItemName item : {ItemName::Heart, ItemName::BoxKey, ItemName::BoxButtom}) {
      auto picture = std::make_shared<engine::Sprite>();
      picture->name = enumName(item);
      // The width depends on the item so that a size can be traced to its picture: BoxKey has the
      // value 2 and gives 12.
      picture->width = 10 + static_cast<int>(item);
      picture->height = 20;
      catalogue->itemDetailsList.push_back({item, picture});
    }
    room("Room", [](engine::Scene&) {});
    launch();
    // Drops what the launch itself wrote, so later comparisons start from an empty journal.
    journal.take();
  }
  void pickUp(std::initializer_list<ItemName> items) {
    for (ItemName item : items) inventory->AddItem(item);
  }
  std::string buttons() const {
    return std::string(left->interactable() ? "on" : "off") + "/" + (right->interactable() ? "on" : "off");
  }
  // The hidden slot is tested first because its image may still hold the last picture. An image
  // reference that is unset reads as no picture and does not stop the test.
  std::string shown() const {
    const auto* image = slot->itemImage.get();
    if (!slot->gameObject()->activeSelf()) return "empty";
    return image && image->sprite() ? image->sprite()->name : "no picture";
  }
};

// With no more than two items held the buttons follow the reported index alone.
TEST(InventoryBarButtons, FollowTheReportedIndex) {
  struct Case {
    int index;
    const char* buttons;
  };
  const Case cases[] = {{0, "off/on"}, {1, "on/off"}, {2, "on/on"}, {5, "on/on"}, {-1, "off/off"}, {-2, "on/off"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    BarWorld w;
    // The bar starts at on/off, the state that an index of -2 must leave untouched.
    w.left->setInteractable(true);
    w.right->setInteractable(false);
    // The report is raised directly and the inventory holds nothing, so indices such as 5, which
    // no list here would produce, can be tried as well.
    EventHandler::CallUpdateUIEvent(&w.catalogue->itemDetailsList[0], c.index);
    EXPECT_EQ(w.buttons(), c.buttons) << "below -1 leaves the buttons as they were";
    EXPECT_EQ(w.bar->currentIndex, c.index);
    EXPECT_EQ(w.shown(), "Heart");
  }
}

TEST(InventoryBarButtons, NoRecordEmptiesTheBar) {
  BarWorld w;
  w.pickUp({ItemName::Heart});
  // The missing record outweighs the index sent with it: the bar is told 0 but goes to -1, with
  // both buttons off and the slot hidden.
  EventHandler::CallUpdateUIEvent(nullptr, 0);
  EXPECT_EQ(w.buttons(), "off/off");
  EXPECT_EQ(w.bar->currentIndex, -1);
  EXPECT_EQ(w.shown(), "empty");
}

// Each row: the items held, the step pressed, then the index, buttons and picture after it.
TEST(InventoryBarSwitch, AStepAsksTheInventoryAndAStepOutsideTheListOnlyTurnsTheButtons) {
  struct Case {
    std::vector<ItemName> held;
    std::vector<int> steps;
    int index;
    const char* buttons;
    const char* shown;
  };
  // With one item, a step of 1 asks for 0 + 1 = 1, which is outside the list: index and picture
  // stay, but the buttons turn to on/off. The next step of -1 asks for -1, outside again, and
  // turns them to off/on. With two items, -1 asks for 0, which is held, so the picture changes
  // too.
  const Case cases[] = {
      {{ItemName::Heart}, {}, 0, "off/on", "Heart"},
      {{ItemName::Heart}, {1}, 0, "on/off", "Heart"},
      {{ItemName::Heart}, {1, -1}, 0, "off/on", "Heart"},
      {{ItemName::Heart, ItemName::BoxKey}, {}, 1, "on/off", "BoxKey"},
      {{ItemName::Heart, ItemName::BoxKey}, {-1}, 0, "off/on", "Heart"},
      {{ItemName::Heart, ItemName::BoxKey, ItemName::BoxButtom}, {}, 2, "on/on", "BoxButtom"},
      // With a third item the right button stays on at index 1, so the third can be reached again.
      {{ItemName::Heart, ItemName::BoxKey, ItemName::BoxButtom}, {-1}, 1, "on/on", "BoxKey"},
      {{ItemName::Heart, ItemName::BoxKey, ItemName::BoxButtom}, {-1, 1}, 2, "on/on", "BoxButtom"},
      {{ItemName::Heart, ItemName::BoxKey, ItemName::BoxButtom}, {-1, -1, 1}, 1, "on/on", "BoxKey"},
      {{ItemName::Heart, ItemName::BoxKey, ItemName::BoxButtom}, {1}, 2, "on/off", "BoxButtom"},
      {{ItemName::Heart}, {0}, 0, "off/on", "Heart"},
      // Steps at the ends of the int range: the index never overflows.
      {{ItemName::Heart, ItemName::BoxKey}, {INT_MAX}, 1, "on/off", "BoxKey"},
  };
  for (const Case& c : cases) {
    BarWorld w;
    for (ItemName item : c.held) w.inventory->AddItem(item);
    for (int step : c.steps) w.bar->SwitchItem(step);
    SCOPED_TRACE(testing::Message() << c.held.size() << " held, " << c.steps.size() << " steps");
    EXPECT_EQ(w.bar->currentIndex, c.index);
    EXPECT_EQ(w.buttons(), c.buttons);
    EXPECT_EQ(w.shown(), c.shown);
  }
}

TEST(InventoryBarSwitch, AfterAUseTheIndexIsTheCountLeftAndLeftShowsTheLastItem) {
  BarWorld w;
  w.pickUp({ItemName::Heart, ItemName::BoxKey, ItemName::BoxButtom});
  // Using BoxKey leaves Heart and BoxButtom. The bar is told 2, the count left, which is one past
  // the last index, and the slot is empty. The step of -1 then asks for index 1 and finds
  // BoxButtom.
  EventHandler::CallItemUsedEvent(ItemName::BoxKey);
  EXPECT_EQ(w.bar->currentIndex, 2);
  EXPECT_EQ(w.shown(), "empty");
  w.bar->SwitchItem(-1);
  EXPECT_EQ(w.shown(), "BoxButtom");
  // Using up the last two items ends in a report without a record, which takes the index to -1 and
  // turns both buttons off.
  EventHandler::CallItemUsedEvent(ItemName::Heart);
  EventHandler::CallItemUsedEvent(ItemName::BoxButtom);
  EXPECT_EQ(w.bar->currentIndex, -1);
  EXPECT_EQ(w.buttons(), "off/off");
  // From -1 the smallest step does not overflow the index.
  w.bar->SwitchItem(INT_MIN);
  EXPECT_EQ(w.bar->currentIndex, -1);
}

TEST(InventorySlot, AShownSlotTakesThePictureAtItsNativeSizeAndShowsWithDragWhileSelected) {
  BarWorld w;
  w.pickUp({ItemName::BoxKey});
  auto* rect = w.slot->gameObject()->getComponent<engine::ui::RectTransform>();
  EXPECT_EQ(rect->size().x, 12);
  EXPECT_EQ(rect->size().y, 20);
  w.slot->onPointer(PointerEvent::Click);
  // The picture follows the selection by the next frame, so a frame is run before each look at it.
  w.step();
  EXPECT_EQ(w.slot->itemImage->sprite(), w.withDrag);
  w.slot->onPointer(PointerEvent::Click);
  w.step();
  EXPECT_EQ(w.shown(), "BoxKey");
}

TEST(InventorySlot, AClickTogglesTheSelectionAndSteppingClearsItWithoutAnEvent) {
  BarWorld w;
  SelectionWitness witness;
  w.slot->onPointer(PointerEvent::Click);
  EXPECT_EQ(witness.seen, Lines{}) << "a slot never given a record does nothing";
  w.pickUp({ItemName::Heart, ItemName::BoxKey});
  // Three clicks select, drop and select again, each raising one event. The step that follows
  // clears the flag silently, which is why the expected list has no second dropped line.
  w.slot->onPointer(PointerEvent::Click);
  w.slot->onPointer(PointerEvent::Click);
  w.slot->onPointer(PointerEvent::Click);
  EXPECT_TRUE(w.slot->isSelected);
  w.bar->SwitchItem(-1);
  EXPECT_FALSE(w.slot->isSelected);
  w.pickUp({ItemName::BoxButtom});
  w.slot->onPointer(PointerEvent::Click);
  // Heart is already held, so this pick-up changes nothing and the witness gets no further line.
  w.pickUp({ItemName::Heart});
  EXPECT_EQ(witness.seen, (Lines{"BoxKey selected", "BoxKey dropped", "BoxKey selected", "BoxButtom selected"}));
}

TEST(ItemTooltipKeys, EachItemWritesItsKeyName) {
  const std::pair<ItemName, const char*> cases[] = {
      {ItemName::Heart, "s200001"},
      {ItemName::BoxKey, "s200002"},
      {ItemName::BoxButtom, "s200003"},
      {ItemName::HiddenKey, "s200004"},
      {ItemName::RabbitBox, "s200005"},
      {ItemName::handuse, "s300038"},
      {ItemName::None, ""},
  };
  BarWorld w;
  for (auto [item, key] : cases) {
    // A marker text goes in before each item, so a call that wrote nothing would fail its row
    // instead of passing on the text of the row before.
    w.label->setText("before");
    w.slot->tooltip->UdpateItemName(item);
    EXPECT_EQ(w.label->text(), key) << enumName(item);
  }
}

TEST(ItemTooltipKeys, HoverShowsTheTooltipOverAShownSlotOnly) {
  BarWorld w;
  engine::GameObject* tip = w.slot->tooltip->gameObject();
  w.slot->onPointer(PointerEvent::Enter);
  EXPECT_FALSE(tip->activeSelf()) << "never given a record";
  w.pickUp({ItemName::Heart});
  w.slot->onPointer(PointerEvent::Enter);
  EXPECT_TRUE(tip->activeSelf());
  EXPECT_EQ(w.label->text(), "s200001");
  w.slot->onPointer(PointerEvent::Exit);
  EXPECT_FALSE(tip->activeSelf());
  // Using the one item held empties the slot. The label is then cleared so that a hover over the
  // empty slot would be caught if it wrote a name.
  EventHandler::CallItemUsedEvent(ItemName::Heart);
  w.label->setText("");
  w.slot->onPointer(PointerEvent::Enter);
  EXPECT_FALSE(tip->activeSelf()) << "an emptied slot";
  EXPECT_EQ(w.label->text(), "");
}

float panelX(const BarWorld& w) { return w.panel->transform().localPosition().x; }

// Runs whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 1.1 s gives 66 even
// if the float product falls just short of it.
void run(BarWorld& w, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) w.step();
}

TEST(SettleBagPanel, HidesAtStartThenSlidesInAndOutWithTheSoundOnTaps) {
  BarWorld w;
  // After launch the panel moves to its closed place, x = -400; 1.1 s covers that. Later slides
  // end within 0.4 s, with -90 as the open place.
  run(w, 1.1f);
  EXPECT_FLOAT_EQ(panelX(w), -400);
  w.bag->OnClick();
  run(w, 0.4f);
  EXPECT_FLOAT_EQ(panelX(w), -90);
  w.bag->OnClick();
  run(w, 0.4f);
  EXPECT_FLOAT_EQ(panelX(w), -400);
  w.bag->OnClick();
  run(w, 0.4f);
  // onDepart closes an open panel like a tap but silently: the journal below holds three sounds
  // for three taps, and none for the start or for this call.
  w.bag->onDepart();
  run(w, 0.4f);
  EXPECT_FLOAT_EQ(panelX(w), -400);
  EXPECT_EQ(w.journal.take(), (Lines{"PlaySound(Music/SE/sound_uiitem, 1)", "PlaySound(Music/SE/sound_uiitem, 1)",
                                     "PlaySound(Music/SE/sound_uiitem, 1)"}));
  EXPECT_EQ(SettleBag::instance.get(), w.bag);
}

TEST(SettleBagPanel, TwoQuickTapsLeaveThePanelWhereTheSlideStarted) {
  BarWorld w;
  run(w, 1.1f);
  w.bag->OnClick();
  // Six frames into the opening slide the second tap turns it round. The panel must end at -400
  // and not stop halfway or finish opening.
  run(w, 0.1f);
  w.bag->OnClick();
  run(w, 0.4f);
  EXPECT_FLOAT_EQ(panelX(w), -400);
}

// Each unset reference is named once, however often it is needed, and the rest goes on.
TEST(InventoryBarMissing, AnUnsetReferenceIsReportedOnce) {
  struct Case {
    Unset unset;
    const char* line;
  };
  const Case cases[] = {
      {{.slot = true}, "log InventoryUI.slotUI is not assigned on P/Canvas/Bar."},
      {{.tooltip = true}, "log SlotUI.tooltip is not assigned on P/Canvas/Slot."},
      {{.label = true}, "log ItemTooltip.itemNameText is not assigned on P/Canvas/Tooltip."},
      {{.image = true}, "log SlotUI.itemImage is not assigned on P/Canvas/Slot."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BarWorld w(c.unset);
    // The second round needs the same references again, which is what shows that a report is not
    // repeated. Its pick-ups add nothing, as both items are held by then.
    for (int round = 0; round < 2; ++round) {
      w.pickUp({ItemName::Heart, ItemName::BoxKey});
      w.bar->SwitchItem(-1);
      w.slot->onPointer(PointerEvent::Enter);
      w.slot->onPointer(PointerEvent::Click);
      w.step();
      // This click drops the selection made by the first one, so the next round starts with an
      // unselected slot.
      w.slot->onPointer(PointerEvent::Click);
    }
    const Lines journal = w.journal.take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), c.line), 1);
    // The second count matches any unset reference, so it also fails if another one is reported
    // besides the expected one.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& l) { return l.find("not assigned") != std::string::npos; }),
              1);
    // The bar works on despite the gap. Round one steps from index 1 to 0; round two asks for -1,
    // which is outside the list, and so stays at 0.
    EXPECT_EQ(w.bar->currentIndex, 0);
  }
}

}  // namespace
