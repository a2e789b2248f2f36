/*
 * Checks what a tap does to each kind of interactive object by calling its click method directly,
 * without a pointer or collider. ClickWorld loads a persistent scene with the save manager and
 * inventory plus one room that the test fills, and the journal records events, sounds and log
 * lines in order. Taking the journal also empties it, so each check sees just what happened since
 * the previous one. Counter stands in for whatever the finish lists would call. The teleport test
 * builds its own world because it needs two rooms and an optional transition manager.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/transition_manager.h"
#include "game/interaction/delete.h"
#include "game/interaction/empty_click_gui.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/interaction/teleport.h"
#include "game/inventory/inventory_manager.h"
#include "support/game_world.h"

namespace {

using Lines = std::vector<std::string>;

// An interactive object whose reaction writes what it sees into the journal.
class Lock : public Interactive {
 public:
  // Must be set before the reaction runs, since OnClickedAction uses it without a check.
  test::BusJournal* journal = nullptr;

 protected:
  void OnClickedAction() override {
    // Writing isDone here shows whether the flag was already set when the reaction was called.
    journal->add(std::string("OnClickedAction, isDone ") + (isDone ? "true" : "false"));
  }
};

// The persistent scene with the save manager, the inventory and its slot; a room to fill.
struct ClickWorld : test::GameWorld {
  InventoryManager* inventory = nullptr;
  std::shared_ptr<ItemDataList> catalogue = std::make_shared<ItemDataList>();

  // The scene lambda captures this before the members below the base exist, so it must not run
  // before the constructor body: the initialiser of inventory would overwrite the pointer, and
  // catalogue would not be constructed yet. The parameter ends in an underscore because a plain
  // name would hide the room() method called below.
  explicit ClickWorld(test::CodeScenes::Builder room_)
      : GameWorld({"Room"}, [this](engine::Scene& s) {
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          inventory = s.createObject("Inventory")->addComponent<InventoryManager>();
          inventory->slotUI = s.createObject("Slot")->addComponent<SlotUI>();
          inventory->itemData = catalogue;
        }) {
    // Filled before launch(), so the inventory finds both items the tests use from its first
    // frame.
    catalogue->itemDetailsList = {{ItemName::Heart, nullptr}, {ItemName::BoxKey, nullptr}};
    room("Room", std::move(room_));
    launch();
    // The empty first name means that no scene is left behind on the way into the room.
    enter("", "Room");
    // Drops what starting and entering wrote, so a test begins with an empty journal.
    journal.take();
  }
  // The object must carry a T, because the result is dereferenced unchecked. A base class works
  // too: asking for Interactive also finds an EmptyClickGUI.
  template <typename T>
  T& at(std::string_view path) const {
    return *object("Room/" + std::string(path)).getComponent<T>();
  }
};

// Counts the runs of the callback lists it is added to.
struct Counter {
  int runs = 0;
  void Run() { ++runs; }
  // The delegate points at this counter, so the counter has to outlive the world that calls it;
  // the tests declare it before the world for that reason.
  engine::Delegate<void()> delegate() { return engine::Delegate<void()>::bind<&Counter::Run>(this); }
};

TEST(InteractiveAcceptance, DoneThenReactionThenTheItemLeavesTheInventory) {
  Lock* lock = nullptr;
  ClickWorld w([&](engine::Scene& s) {
    lock = s.createObject("Lock")->addComponent<Lock>();
    lock->requireItem = ItemName::Heart;
  });
  // The journal belongs to the world, so it can be handed over only once the world is built, not
  // inside the room lambda.
  lock->journal = &w.journal;
  w.inventory->AddItem(ItemName::Heart);
  w.inventory->AddItem(ItemName::BoxKey);
  w.journal.take();

  // BoxKey is in the inventory, but the lock requires Heart: holding an item is not enough, and
  // the lock stays open for the right one.
  lock->CheckItem(ItemName::BoxKey);
  EXPECT_TRUE(w.journal.take().empty()) << "a wrong item is ignored";
  EXPECT_FALSE(lock->isDone);

  lock->CheckItem(ItemName::Heart);
  // The order matters: isDone is already true inside the reaction, and the item is reported as
  // used only after it. The inventory then updates and saves.
  EXPECT_EQ(w.journal.take(), (Lines{"OnClickedAction, isDone true", "ItemUsedEvent(Heart)", "UpdateUIEvent(Heart, 1)",
                                     "log Save success", "PlaySound(Music/SE/sound_use_item, 1)", "log 使用物品"}));
  EXPECT_EQ(w.inventory->itemList, std::vector<ItemName>{ItemName::BoxKey});

  lock->CheckItem(ItemName::Heart);
  EXPECT_TRUE(w.journal.take().empty()) << "a done object takes nothing";
}

TEST(InteractiveEmptyTap, TheBaseWritesItsLineAndTheGuiRunsItsListEveryTimeDoneOrNot) {
  Counter finished;
  ClickWorld w([&](engine::Scene& s) {
    s.createObject("Plain")->addComponent<Interactive>();
    s.createObject("Gui")->addComponent<EmptyClickGUI>()->onfinish.addListener(finished.delegate());
  });
  struct Case {
    const char* object;
    bool isDone;
    Lines journal;
    int runs;
  };
  // The rows share one world and one counter, so runs is a running total and the order of the rows
  // counts: the two Gui rows give 1 and then 2.
  const Case cases[] = {
      {"Plain", false, {"log 空点"}, 0},
      {"Plain", true, {"log 空点"}, 0},
      {"Gui", false, {}, 1},
      {"Gui", true, {}, 2},
  };
  for (const Case& c : cases) {
    Interactive& target = w.at<Interactive>(c.object);
    target.isDone = c.isDone;
    target.EmptyClicked();
    EXPECT_EQ(w.journal.take(), c.journal) << c.object << " done " << c.isDone;
    EXPECT_EQ(finished.runs, c.runs) << c.object << " done " << c.isDone;
  }
}

TEST(ItemPickUp, AddsHidesAndFinishesAndAHeldItemStillHidesAndFinishes) {
  Counter finished;
  ClickWorld w([&](engine::Scene& s) {
    // Two pickups of the same item, so the second one meets an inventory that already holds it.
    for (const char* name : {"Heart1", "Heart2"}) {
      Item* item = s.createObject(name)->addComponent<Item>();
      item->itemName = ItemName::Heart;
      item->onFinish.addListener(finished.delegate());
    }
  });
  w.at<Item>("Heart1").ItemClicked();
  EXPECT_EQ(w.journal.take(),
            (Lines{"PlaySound(Music/SE/sound_pickup, 1)", "log 增加物品", "UpdateUIEvent(Heart, 0)"}));
  w.at<Item>("Heart2").ItemClicked();
  EXPECT_TRUE(w.journal.take().empty()) << "the inventory refuses a held item without a sound";
  EXPECT_FALSE(w.object("Room/Heart1").activeSelf());
  EXPECT_FALSE(w.object("Room/Heart2").activeSelf());
  // Both pickups finish although the list holds a single Heart: hiding and finishing do not depend
  // on the inventory accepting the item.
  EXPECT_EQ(finished.runs, 2);
  EXPECT_EQ(w.inventory->itemList, std::vector<ItemName>{ItemName::Heart});
}

TEST(DeleteTap, HidesTheParentWithEverythingBelowItLogsAndFinishes) {
  Counter finished;
  ClickWorld w([&](engine::Scene& s) {
    engine::GameObject* curtain = s.createObject("Curtain");
    // The component sits on the child because Delete hides the parent of its object, not the
    // object itself.
    s.createObject("Handle", curtain)->addComponent<Delete>()->onFinish.addListener(finished.delegate());
  });
  engine::GameObject& handle = w.object("Room/Curtain/Handle");
  handle.getComponent<Delete>()->DeleteClicked();
  EXPECT_FALSE(w.object("Room/Curtain").activeSelf());
  // The handle goes inactive through its parent, hence the check of the hierarchy and not of its
  // own flag.
  EXPECT_FALSE(handle.activeInHierarchy());
  EXPECT_EQ(w.journal.take(), Lines{"log Delete"});
  EXPECT_EQ(finished.runs, 1);
}

// A teleport hands both names to the transition manager, which then moves the game there; an
// empty `sceneFrom` leaves nothing. Without a manager the request ends there.
TEST(TeleportTap, TheTransitionManagerTakesTheGameFromOneSceneToTheOther) {
  struct Case {
    const char* teleport;
    bool manager;
    Lines loaded;
  };
  // P is the persistent scene and stays loaded throughout. Door names Room as the scene to leave,
  // so Room is gone afterwards; Start names none, so Room remains beside Hall. Without a manager
  // nothing changes.
  const Case cases[] = {
      {"Door", true, {"P", "Hall"}},
      {"Start", true, {"P", "Room", "Hall"}},
      {"Door", false, {"P", "Room"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teleport);
    test::GameWorld w({"Room", "Hall"}, [&](engine::Scene& s) {
      // With no fade time the move has no fade to wait for and completes within the 20 steps
      // below.
      if (c.manager) s.createObject("TransitionManager")->addComponent<TransitionManager>()->fadeDuration = 0;
    });
    w.room("Room", [](engine::Scene& s) {
      Teleport* door = s.createObject("Door")->addComponent<Teleport>();
      door->sceneFrom = "Room";
      door->sceneToGO = "Hall";
      s.createObject("Start")->addComponent<Teleport>()->sceneToGO = "Hall";
    });
    w.room("Hall", [](engine::Scene&) {});
    w.launch();
    w.enter("", "Room");
    EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
    w.object(std::string("Room/") + c.teleport).getComponent<Teleport>()->TeleportToScene();
    for (int i = 0; i < 20; ++i) w.step();
    Lines loaded;
    // Reads the scenes in load order, so the comparison also checks that Hall comes after those
    // that stayed.
    for (const engine::Scene* scene : w.engine->loadedScenes()) loaded.push_back(scene->name());
    EXPECT_EQ(loaded, c.loaded);
  }
}

}  // namespace
