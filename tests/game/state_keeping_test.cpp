/*
 * Checks how four kinds of interactive object open when given an item, and how they look when
 * their room is loaded again. StateWorld holds the persistent managers and a room with one box of
 * the chosen kind. State reaches the box in two ways: a test plants it in the ObjectManager before
 * entering, or CheckItem() changes it and the room is left and re-entered. The tests then compare
 * picture, collider, child, inventory and journal.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/object_manager.h"
#include "game/flow/save_load_manager.h"
#include "game/interaction/changepic.h"
#include "game/interaction/object_change.h"
#include "game/interaction/object_in_sur_open.h"
#include "game/interaction/openwithout_flash.h"
#include "game/inventory/inventory_manager.h"
#include "support/game_world.h"

namespace {

using Lines = std::vector<std::string>;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Sprites are compared by pointer, so each call makes a distinct picture even for an equal name.
// The name only helps to read a failure.
SpritePtr picture(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}
const SpritePtr kClosed = picture("closed"), kOpen = picture("open"), kRose = picture("rose"), kLily = picture("lily"),
                kTulip = picture("tulip");

enum class Kind { Changepic, ObjectChange, ObjectInSurOpen, OpenwithoutFlash };
// The table is indexed by the enum's value, so its order must follow the declaration of Kind.
const char* kindName(Kind k) {
  constexpr const char* names[] = {"Changepic", "ObjectChange", "ObjectInSurOpen", "OpenwithoutFlash"};
  return names[static_cast<int>(k)];
}

// Counts the runs of the callback lists it is added to.
struct Counter {
  int runs = 0;
  void Run() { ++runs; }
  // Binds this object's address; the counter must stay in place while a callback list can still
  // call it.
  engine::Delegate<void()> delegate() { return engine::Delegate<void()>::bind<&Counter::Run>(this); }
};

// The persistent managers and a room "Room" (left for the empty "Hall") holding one object
// "Box" of a kind: authored picture `kClosed`, a collider and an authored-visible child.
struct StateWorld : test::GameWorld {
  InventoryManager* inventory = nullptr;
  ObjectManager* registry = nullptr;
  std::shared_ptr<ItemDataList> catalogue = std::make_shared<ItemDataList>();
  std::shared_ptr<GameRealKey_SQ> realKey = std::make_shared<GameRealKey_SQ>();
  Counter finished;

  // The base class is constructed before the members below it, so the manager lambda may only run
  // later, from launch(). By then the catalogue it hands to the inventory is filled.
  explicit StateWorld(Kind kind)
      : GameWorld({"Room", "Hall"}, [this](engine::Scene& s) {
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          inventory = s.createObject("Inventory")->addComponent<InventoryManager>();
          inventory->slotUI = s.createObject("Slot")->addComponent<SlotUI>();
          inventory->itemData = catalogue;
          registry = s.createObject("ObjectManager")->addComponent<ObjectManager>();
        }) {
    catalogue->itemDetailsList = {
        {ItemName::Heart, nullptr}, {ItemName::BoxKey, nullptr}, {ItemName::HiddenKey, nullptr}};
    realKey->gameName = "S1_RealKey";
    room("Room", [this, kind](engine::Scene& s) {
      engine::GameObject* box = s.createObject("Box");
      box->addComponent<engine::SpriteRenderer>()->sprite = kClosed;
      box->addComponent<engine::BoxCollider2D>();
      // The box's only child, authored visible. Whether it is shown after loading tells if the box
      // hid it as closed or left it alone as done.
      s.createObject("Content", box);
      switch (kind) {
        case Kind::Changepic: {
          auto* c = box->addComponent<Changepic>();
          c->requireItem01 = ItemName::Heart;
          c->Sprite1 = kRose;
          c->requireItem02 = ItemName::BoxKey;
          c->Sprite2 = kLily;
          // BoxKey fills slots two and three on purpose, with different pictures, to show what an
          // item listed twice does. HiddenKey in slot four is the right one.
          c->requireItem03 = ItemName::BoxKey;
          c->Sprite3 = kTulip;
          c->requireItem04 = ItemName::HiddenKey;
          c->Sprite4 = kOpen;
          c->Spriteright = kOpen;
          break;
        }
        case Kind::ObjectChange: {
          auto* c = box->addComponent<ObjectChange>();
          c->openSprite = kOpen;
          // The record's name "S1_RealKey" is what later shows up in the GamePassEvent line.
          c->gameData = realKey;
          c->onfinish.addListener(finished.delegate());
          break;
        }
        case Kind::ObjectInSurOpen: {
          auto* c = box->addComponent<ObjectInSurOpen>();
          c->openSprite = kOpen;
          c->onFinish.addListener(finished.delegate());
          break;
        }
        case Kind::OpenwithoutFlash: {
          auto* c = box->addComponent<OpenwithoutFlash>();
          c->openSprite = kOpen;
          c->onFinish.addListener(finished.delegate());
          break;
        }
      }
      // Set through the common base after the switch, so it applies to whichever kind was added.
      box->getComponent<Interactive>()->requireItem = ItemName::Heart;
    });
    room("Hall", [](engine::Scene&) {});
    launch();
  }

  // Looked up on each call, because the room's objects are built anew whenever it loads; a
  // reference kept across enter() would be stale.
  Interactive& box() const { return *object("Room/Box").getComponent<Interactive>(); }
  SpritePtr shown() const { return object("Room/Box").getComponent<engine::SpriteRenderer>()->sprite; }
  bool tappable() const { return object("Room/Box").getComponent<engine::BoxCollider2D>()->enabled(); }
  bool contentShown() const { return object("Room/Box/Content").activeSelf(); }
  // Must run before the room is entered, since the box takes up its state on loading. The record
  // points at a local dictionary, so it is valid only during the RestoreGameData() call.
  void storeDone(bool isDone) {
    OrderedDict<std::string, bool> states;
    states["Box"] = isDone;
    GameSaveData record;
    record.interactiveStateDict = &states;
    registry->RestoreGameData(record);
  }
  // Needs a save to have been written already: parsing a missing file throws.
  nlohmann::json savedStates() const {
    std::ifstream in(folder.path() / "SAVE" / "data.sav");
    return nlohmann::json::parse(in)["ObjectManager"]["interactiveStateDict"];
  }
  // Empties the whole journal and keeps only the pass events, so other lines are gone afterwards.
  // rfind with position 0 matches only at the start of the line.
  Lines passes() {
    Lines out;
    for (const std::string& line : journal.take())
      if (line.rfind("GamePassEvent", 0) == 0) out.push_back(line);
    return out;
  }
};

TEST(StateKeepingRestore, EachKindRedrawsItselfFromTheRestoredState) {
  struct Case {
    Kind kind;
    bool isDone;
    SpritePtr picture;
    bool tappable, contentShown;
    Lines passes;
    int finishRuns;
  };
  // Only two kinds redraw as open when done. ObjectChange also reports its game and runs its
  // finish list on loading, while ObjectInSurOpen does so silently. A done Changepic keeps the
  // authored picture but cannot be tapped, and OpenwithoutFlash comes back closed and tappable
  // whatever its state.
  const Case cases[] = {
      {Kind::Changepic, false, kClosed, true, false, {}, 0},
      {Kind::Changepic, true, kClosed, false, true, {}, 0},
      {Kind::ObjectChange, false, kClosed, true, false, {}, 0},
      {Kind::ObjectChange, true, kOpen, false, true, {"GamePassEvent(S1_RealKey)"}, 1},
      {Kind::ObjectInSurOpen, false, kClosed, true, false, {}, 0},
      {Kind::ObjectInSurOpen, true, kOpen, false, true, {}, 0},
      {Kind::OpenwithoutFlash, false, kClosed, true, false, {}, 0},
      {Kind::OpenwithoutFlash, true, kClosed, true, false, {}, 0},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(kindName(c.kind)) + (c.isDone ? " done" : " open");
    StateWorld w(c.kind);
    w.storeDone(c.isDone);
    w.enter("", "Room");
    // The flag is checked apart from the looks, since a done OpenwithoutFlash still looks closed.
    EXPECT_EQ(w.box().isDone, c.isDone) << what;
    EXPECT_EQ(w.shown(), c.picture) << what << " shows " << (w.shown() ? w.shown()->name : "nothing");
    EXPECT_EQ(w.tappable(), c.tappable) << what;
    EXPECT_EQ(w.contentShown(), c.contentShown) << what << " (a done object leaves its child as authored)";
    EXPECT_EQ(w.passes(), c.passes) << what;
    EXPECT_EQ(w.finished.runs, c.finishRuns) << what;
  }
}

TEST(StateKeepingOpening, TheRequiredItemOpensRevealsAndIsConsumedAfterTheReaction) {
  struct Case {
    Kind kind;
    Lines journal;  // from the offer of the item to the removal from the bar
  };
  // The item leaves the bar only after the box has reacted: finish list first where one is noted,
  // then the use event, then the update of the bar.
  const Case cases[] = {
      {Kind::ObjectChange, {"ItemUsedEvent(Heart)", "UpdateUIEvent(Heart, 0)"}},
      {Kind::ObjectInSurOpen, {"onFinish", "ItemUsedEvent(Heart)", "UpdateUIEvent(Heart, 0)"}},
      {Kind::OpenwithoutFlash, {"onFinish", "ItemUsedEvent(Heart)", "UpdateUIEvent(Heart, 0)"}},
  };
  for (const Case& c : cases) {
    StateWorld w(c.kind);
    // Writes into the journal itself, so the finish call can be ordered against the bus events,
    // which a plain counter could not show.
    struct Note {
      test::BusJournal* journal;
      void Run() { journal->add("onFinish"); }
    } note{&w.journal};
    w.enter("", "Room");
    EXPECT_FALSE(w.contentShown()) << kindName(c.kind) << " starts closed";
    // Listeners go on the box that is live now. The cast gives null for the other kinds, and
    // ObjectChange gets no listener, so its expected lines have no "onFinish".
    if (auto* o = dynamic_cast<ObjectInSurOpen*>(&w.box()))
      o->onFinish.addListener(engine::Delegate<void()>::bind<&Note::Run>(&note));
    if (auto* o = dynamic_cast<OpenwithoutFlash*>(&w.box()))
      o->onFinish.addListener(engine::Delegate<void()>::bind<&Note::Run>(&note));
    w.inventory->AddItem(ItemName::Heart);
    // Drops the lines written by adding the item, so the comparison starts at the offer.
    w.journal.take();
    w.box().CheckItem(ItemName::Heart);
    Lines seen = w.journal.take();
    // Cuts off whatever follows the removal, which is not part of this check. The min keeps a
    // journal that is too short from being padded with empty lines.
    seen.resize(std::min(seen.size(), c.journal.size()));
    EXPECT_EQ(seen, c.journal) << kindName(c.kind);
    EXPECT_EQ(w.shown(), kOpen) << kindName(c.kind);
    EXPECT_FALSE(w.tappable()) << kindName(c.kind);
    EXPECT_TRUE(w.contentShown()) << kindName(c.kind);
    EXPECT_TRUE(w.inventory->itemList.empty()) << kindName(c.kind);
  }
}

TEST(StateKeepingVisits, AnOpenedLockStaysOpenWithoutRunningItsFinishAgain) {
  StateWorld w(Kind::ObjectInSurOpen);
  w.enter("", "Room");
  w.inventory->AddItem(ItemName::Heart);
  w.box().CheckItem(ItemName::Heart);
  EXPECT_EQ(w.finished.runs, 1);
  // The box is rebuilt on return with the authored closed picture, so the open one seen below
  // comes from the kept state.
  w.enter("Room", "Hall");
  w.enter("Hall", "Room");
  EXPECT_EQ(w.shown(), kOpen);
  EXPECT_FALSE(w.tappable());
  EXPECT_EQ(w.finished.runs, 1);
}

TEST(StateKeepingVisits, ObjectChangeReportsItsMiniGameOnEveryLaterLoadNotOnOpening) {
  StateWorld w(Kind::ObjectChange);
  w.enter("", "Room");
  w.inventory->AddItem(ItemName::Heart);
  w.box().CheckItem(ItemName::Heart);
  // Opening by hand reports nothing. The event comes only when an already opened box is loaded.
  EXPECT_EQ(w.passes(), Lines{});
  for (int visit = 0; visit < 2; ++visit) {
    w.enter("Room", "Hall");
    w.enter("Hall", "Room");
    EXPECT_EQ(w.passes(), Lines{"GamePassEvent(S1_RealKey)"}) << "visit " << visit;
  }
  // One run per later visit, two in all, and none for the opening itself.
  EXPECT_EQ(w.finished.runs, 2);
}

TEST(StateKeepingVisits, OpenwithoutFlashIsClosedAgainAfterAReloadAndItsItemNoLongerOpensIt) {
  StateWorld w(Kind::OpenwithoutFlash);
  w.enter("", "Room");
  w.inventory->AddItem(ItemName::Heart);
  w.box().CheckItem(ItemName::Heart);
  w.enter("Room", "Hall");
  w.enter("Hall", "Room");
  EXPECT_EQ(w.shown(), kClosed);
  EXPECT_TRUE(w.tappable());
  EXPECT_FALSE(w.contentShown());
  // State and looks part here: the flag survived the reload, yet the box is drawn closed and can
  // be tapped.
  EXPECT_TRUE(w.box().isDone);
  w.inventory->AddItem(ItemName::Heart);
  w.box().CheckItem(ItemName::Heart);
  EXPECT_EQ(w.shown(), kClosed);
  // A box already done does not take the item, so the Heart stays in the bar.
  EXPECT_EQ(w.inventory->itemList, std::vector<ItemName>{ItemName::Heart});
}

TEST(ChangepicItems, AWrongAcceptedItemIsConsumedForTheVisitAndTheSceneResetsOnReload) {
  StateWorld w(Kind::Changepic);
  w.enter("", "Room");
  w.inventory->AddItem(ItemName::Heart);
  w.inventory->AddItem(ItemName::HiddenKey);
  // Heart is accepted without being the solution: it is used up and its picture shown, and the
  // collider goes off, but isDone stays false. Nothing is kept as solved, so the reload below
  // brings back the closed box.
  w.box().CheckItem(ItemName::Heart);
  EXPECT_EQ(w.shown(), kRose);
  EXPECT_FALSE(w.tappable());
  EXPECT_FALSE(w.box().isDone);
  EXPECT_EQ(w.inventory->itemList, std::vector<ItemName>{ItemName::HiddenKey});

  w.enter("Room", "Hall");
  w.enter("Hall", "Room");
  EXPECT_EQ(w.shown(), kClosed);
  EXPECT_TRUE(w.tappable());
  w.journal.take();
  // The earlier mistake cost only the Heart, so the HiddenKey is still in the bar to solve it now.
  w.box().CheckItem(ItemName::HiddenKey);
  EXPECT_EQ(w.shown(), kOpen);
  EXPECT_TRUE(w.box().isDone);
  EXPECT_TRUE(w.contentShown());
  const Lines seen = w.journal.take();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "log HiddenKey"), seen.end());
  const auto solved = std::find(seen.begin(), seen.end(), "log 花对了");
  // Searches only the lines before the solved one, so "log open" must come earlier. The next check
  // searches from there to the end for the use event, and fails too if the solved line is absent.
  EXPECT_NE(std::find(seen.begin(), solved, "log open"), solved);
  EXPECT_NE(std::find(solved, seen.end(), "ItemUsedEvent(HiddenKey)"), seen.end()) << "the use is reported once solved";
}

TEST(ChangepicItems, TheSaveItsRightItemWritesHoldsItSolved) {
  StateWorld w(Kind::Changepic);
  w.enter("", "Room");
  w.inventory->AddItem(ItemName::HiddenKey);
  w.box().CheckItem(ItemName::HiddenKey);
  ASSERT_TRUE(w.box().isDone);
  // The test never asks for a save: offering the right item wrote it. The box must therefore be
  // marked done before the file is written.
  EXPECT_EQ(w.savedStates(), nlohmann::json::parse(R"({"Box": true})"));
}

TEST(ChangepicItems, AnItemInTwoSlotsIsUsedTwiceAndTheLaterPictureStays) {
  StateWorld w(Kind::Changepic);
  w.enter("", "Room");
  w.journal.take();
  // Slots two and three both match and are handled in order: the lily is shown, then replaced by
  // the tulip, with one use event for each. The item was never put in the bar, and is accepted all
  // the same.
  w.box().CheckItem(ItemName::BoxKey);
  Lines used;
  for (const std::string& line : w.journal.take())
    if (line.rfind("ItemUsedEvent", 0) == 0) used.push_back(line);
  EXPECT_EQ(used, (Lines{"ItemUsedEvent(BoxKey)", "ItemUsedEvent(BoxKey)"}));
  EXPECT_EQ(w.shown(), kTulip);
  w.box().CheckItem(ItemName::None);
  EXPECT_TRUE(w.journal.take().empty()) << "an empty slot takes nothing";
}

TEST(StateKeepingFaults, MissingPartsAreOneLineEachAtWakeUpAndNothingBreaks) {
  // No inventory, save or object manager is created, so the bare object has to work without them
  // as well.
  test::GameWorld w({"Room"}, [](engine::Scene&) {});
  w.room("Room", [](engine::Scene& s) { s.createObject("Bare")->addComponent<ObjectInSurOpen>(); });
  w.launch();
  w.enter("", "Room");
  auto* bare = w.object("Room/Bare").getComponent<ObjectInSurOpen>();
  // Its required item was never set, and offering None opens it: isDone turns true and the use
  // event is sent although there is nothing to draw, disable or reveal.
  bare->CheckItem(ItemName::None);
  EXPECT_TRUE(bare->isDone);
  // Reloading the room wakes a new object, so the three lines appear once more: once per wake-up,
  // not once per run. `bare` must not be used after this.
  w.enter("Room", "Room");
  EXPECT_EQ(w.journal.take(),
            (Lines{"log ObjectInSurOpen.SpriteRenderer is not assigned on Room/Bare.",
                   "log ObjectInSurOpen.BoxCollider2D is not assigned on Room/Bare.",
                   "log ObjectInSurOpen.first child is not assigned on Room/Bare.", "ItemUsedEvent(None)",
                   "log ObjectInSurOpen.SpriteRenderer is not assigned on Room/Bare.",
                   "log ObjectInSurOpen.BoxCollider2D is not assigned on Room/Bare.",
                   "log ObjectInSurOpen.first child is not assigned on Room/Bare."}));
}

}  // namespace
