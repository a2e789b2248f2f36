/*
 * Checks how ObjectManager carries the state of pick-ups and interactive objects across scenes,
 * saves and new games. It holds two maps: availability by item name and the done flag by object
 * name. After a load it applies known entries to the scene's objects and adds missing ones;
 * leaving a scene or saving records the done flags again. The tests act on the live objects,
 * change rooms, and then read the maps through the debug dump or the save file.
 */
#include "game/flow/object_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/debug/dump_fields.h"
#include "game/flow/save_load_manager.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/interaction/object_in_sur_open.h"
#include "game/inventory/inventory_manager.h"
#include "game/scenes/s1_searchbool.h"
#include "support/game_world.h"

namespace {

using Json = nlohmann::ordered_json;

// A story object that, like the state-keeping interactives, reads its neighbour's isDone in its
// own after-load handler; it subscribes when its scene loads.
class LoadWatcher : public engine::Component {
 public:
  // Static because the watchers disappear with their scenes while the list must outlast them. It
  // is shared between tests, so RegistryWorld clears it.
  static inline std::vector<std::string> seen;

 protected:
  void onEnable() override {
    EventHandler::AfterSceneLoadedEvent.subscribe<&LoadWatcher::OnAfterSceneLoadedEvent>(this);
  }
  // Without this the event would still call a watcher whose scene has been unloaded.
  void onDisable() override {
    EventHandler::AfterSceneLoadedEvent.unsubscribe<&LoadWatcher::OnAfterSceneLoadedEvent>(this);
  }

 private:
  // What is recorded shows the order of handlers: a restored lock reads as done only if the
  // registry handled the load event first.
  void OnAfterSceneLoadedEvent() {
    const Interactive* lock = gameObject()->getComponent<Interactive>();
    seen.push_back(lock->isDone ? "done" : "open");
  }
};

void item(engine::Scene& s, const char* name, ItemName itemName) {
  s.createObject(name)->addComponent<Item>()->itemName = itemName;
}
void lock(engine::Scene& s, const char* name, bool isDone = false, engine::GameObject* parent = nullptr) {
  engine::GameObject* o = s.createObject(name, parent);
  Interactive* lock = o->addComponent<Interactive>();
  // The lock accepts a heart, which lets CheckItem(ItemName::Heart) finish it.
  lock->requireItem = ItemName::Heart;
  lock->isDone = isDone;
  o->addComponent<LoadWatcher>();
}

// The persistent managers; "Room" has a heart, a key, a lock and a done chest; "Hall" has another
// heart and a lock of the same name as the room's; in "Study" a find-all-three gate keeps a drawer
// with a ribboned key and a box hidden until its three finds.
struct RegistryWorld : test::GameWorld {
  InventoryManager* inventory = nullptr;
  ObjectManager* registry = nullptr;
  // Shared with the inventory; the entries are filled in below, before launch runs the builder
  // that hands it over.
  std::shared_ptr<ItemDataList> catalogue = std::make_shared<ItemDataList>();

  RegistryWorld()
      : GameWorld({"Room", "Hall", "Study"}, [this](engine::Scene& s) {
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          inventory = s.createObject("Inventory")->addComponent<InventoryManager>();
          inventory->slotUI = s.createObject("Slot")->addComponent<SlotUI>();
          inventory->itemData = catalogue;
          registry = s.createObject("ObjectManager")->addComponent<ObjectManager>();
        }) {
    LoadWatcher::seen.clear();
    catalogue->itemDetailsList = {
        {ItemName::Heart, nullptr}, {ItemName::BoxKey, nullptr}, {ItemName::HiddenKey, nullptr}};
    room("Room", [](engine::Scene& s) {
      item(s, "Heart", ItemName::Heart);
      item(s, "Key", ItemName::BoxKey);
      lock(s, "Lock");
      lock(s, "Chest", true);
    });
    room("Hall", [](engine::Scene& s) {
      item(s, "Heart", ItemName::Heart);
      lock(s, "Lock");
    });
    room("Study", [](engine::Scene& s) {
      engine::GameObject* drawer = s.createObject("Drawer");
      s.createObject("Ribbon", drawer)->addComponent<Item>()->itemName = ItemName::HiddenKey;
      lock(s, "Box", false, drawer);
      engine::GameObject* casket = s.createObject("Casket", drawer);
      casket->addComponent<engine::SpriteRenderer>();
      casket->addComponent<engine::BoxCollider2D>();
      casket->addComponent<ObjectInSurOpen>();
      s.createObject("Inside", casket);
      // The gate controls the whole drawer, so hiding it makes the ribbon, the box and the casket
      // inactive too.
      s.createObject("Search")->addComponent<S1_Searchbool>()->trans = drawer;
    });
    launch();
  }
  // The maps are read through the debug dump, which lists them only while the manager is enabled.
  Json items() { return engine::DumpFields::of(*engine).find("itemAvailableDict")(); }
  Json interactives() { return engine::DumpFields::of(*engine).find("interactiveStateDict")(); }
  Interactive& interactive(std::string_view path) const { return *object(path).getComponent<Interactive>(); }
  Json savedRegistry() const {
    std::ifstream in(folder.path() / "SAVE" / "data.sav");
    return Json::parse(in)["ObjectManager"];
  }
};

TEST(ObjectRegistry, AFirstVisitAddsEveryPickUpAsShownAndEveryObjectWithItsAuthoredState) {
  RegistryWorld w;
  w.enter("", "Room");
  // Items are keyed by item name, so the object Key appears as BoxKey, while the interactive map
  // uses object names. ordered_json also compares order, so expected entries must stand in the
  // order they were added.
  EXPECT_EQ(w.items(), Json::parse(R"({"Heart": true, "BoxKey": true})"));
  EXPECT_EQ(w.interactives(), Json::parse(R"({"Lock": false, "Chest": true})"));
  EXPECT_TRUE(w.object("Room/Heart").activeSelf());
}

TEST(ObjectRegistry, APickedUpItemStaysHiddenOnLaterLoadsOfAnyScene) {
  RegistryWorld w;
  w.enter("", "Room");
  w.object("Room/Heart").getComponent<Item>()->ItemClicked();
  EXPECT_EQ(w.items(), Json::parse(R"({"Heart": false, "BoxKey": true})"));
  w.enter("Room", "Hall");
  // The entry belongs to the item, not to one object, so taking the heart in Room hides the one in
  // Hall as well.
  EXPECT_FALSE(w.object("Hall/Heart").activeSelf()) << "another pick-up of the same item";
  w.enter("Hall", "Room");
  EXPECT_FALSE(w.object("Room/Heart").activeSelf());
  EXPECT_TRUE(w.object("Room/Key").activeSelf());
}

TEST(ObjectRegistry, AnOpenedLockIsDoneAgainBeforeItsOwnLoadHandlerRunsAndNamesShareState) {
  RegistryWorld w;
  w.enter("", "Room");
  // Setting the flag raises no event; the registry learns of it when the scene is left.
  w.interactive("Room/Lock").isDone = true;
  w.enter("Room", "Hall");
  EXPECT_TRUE(w.interactive("Hall/Lock").isDone) << "an object of the same name shares the state";
  w.enter("Hall", "Room");
  EXPECT_TRUE(w.interactive("Room/Lock").isDone);
  // Room's first load gives open for Lock and done for Chest, Hall adds one done for its Lock, and
  // the return to Room adds two more.
  EXPECT_EQ(LoadWatcher::seen, (std::vector<std::string>{"open", "done", "done", "done", "done"}));
}

TEST(ObjectRegistry, AnInactiveObjectWhenLeavingKeepsItsEarlierEntry) {
  RegistryWorld w;
  w.enter("", "Room");
  w.interactive("Room/Lock").isDone = true;
  w.object("Room/Lock").setActive(false);
  w.enter("Room", "Hall");
  // Lock was done but inactive on leaving, so it is not recorded and the false from the first load
  // stays.
  EXPECT_EQ(w.interactives(), Json::parse(R"({"Lock": false, "Chest": true})"));
}

// The gate hides its reward in the per-frame step of the frame its scene is loaded in, before the
// load event: the registry must still reach the pick-up and the lock inside it.
TEST(ObjectRegistry, APickUpAndALockInARewardHiddenBeforeTheLoadEventKeepTheirState) {
  RegistryWorld w;
  // The gate shows the drawer in its per-frame step, hence the step after the three clicks. The
  // gate is looked up on each call because re-entering Study builds a new one.
  const auto findAll = [&w] {
    S1_Searchbool& gate = *w.object("Study/Search").getComponent<S1_Searchbool>();
    gate.clickpowder();
    gate.clickbook();
    gate.clickreport();
    w.step();
  };
  w.enter("", "Study");
  findAll();
  ASSERT_TRUE(w.object("Study/Drawer").activeSelf());
  w.object("Study/Drawer/Ribbon").getComponent<Item>()->ItemClicked();
  w.interactive("Study/Drawer/Box").isDone = true;
  w.interactive("Study/Drawer/Casket").isDone = true;
  // The drawer is shown at this point, so the box and the casket are active and their done flags
  // are recorded.
  w.enter("Study", "Room");
  w.enter("Room", "Study");
  EXPECT_FALSE(w.object("Study/Drawer").activeSelf()) << "the gate hid its reward before the load event";
  findAll();
  ASSERT_TRUE(w.object("Study/Drawer").activeSelf());
  EXPECT_FALSE(w.object("Study/Drawer/Ribbon").activeSelf()) << "the key taken on the first visit came back";
  EXPECT_TRUE(w.interactive("Study/Drawer/Box").isDone);
  EXPECT_FALSE(w.object("Study/Drawer/Casket").getComponent<engine::BoxCollider2D>()->enabled())
      << "the opened casket is drawn open again when the gate shows it";
  // HiddenKey comes first because Study was visited before Room.
  EXPECT_EQ(w.items(), Json::parse(R"({"HiddenKey": false, "Heart": true, "BoxKey": true})"));
}

TEST(ObjectRegistry, AnEmptyReportChangesNothingAndANewGameEmptiesBoth) {
  RegistryWorld w;
  w.enter("", "Room");
  const Json before = w.items();
  // A report without an item must neither add nor change an entry.
  EventHandler::CallUpdateUIEvent(nullptr, -1);
  EXPECT_EQ(w.items(), before);
  EventHandler::CallStartNewGameEvent(1);
  // Both maps empty at once, while the room is still loaded.
  EXPECT_EQ(w.items(), Json::object());
  EXPECT_EQ(w.interactives(), Json::object());
}

TEST(ObjectRegistry, TheSaveAfterAnItemUseHoldsTheAcceptingObjectDone) {
  RegistryWorld w;
  w.enter("", "Room");
  w.object("Room/Heart").getComponent<Item>()->ItemClicked();
  w.interactive("Room/Lock").CheckItem(ItemName::Heart);
  // No explicit save is made: the accepted item use has already written the file, and it must hold
  // Lock as done, not its state from before the use.
  const Json saved = w.savedRegistry();
  EXPECT_EQ(saved["interactiveStateDict"], Json::parse(R"({"Lock": true, "Chest": true})")) << saved.dump();
  EXPECT_EQ(saved["itemAvailableDict"], Json::parse(R"({"Heart": false, "BoxKey": true})"));
}

TEST(ObjectRegistry, EverySaveHoldsTheLoadedObjectsAsTheyAreNow) {
  RegistryWorld w;
  w.enter("", "Room");
  // Done without an item use, as a puzzle or a picture changer may finish an object; the next
  // save (a transition's, taken before the scene is recorded) must hold it.
  w.interactive("Room/Lock").isDone = true;
  SaveLoadManager::Instance()->Save();
  EXPECT_EQ(w.savedRegistry()["interactiveStateDict"], Json::parse(R"({"Lock": true, "Chest": true})"));
  // Saving updates the live maps too, not just the file.
  EXPECT_EQ(w.interactives(), Json::parse(R"({"Lock": true, "Chest": true})"));
}

TEST(ObjectRegistry, TheRecordIsTheLiveMapsAndARestoreAppliesAtTheNextLoad) {
  RegistryWorld w;
  // The record points at the manager's two maps and leaves the members for other managers' data
  // null.
  GameSaveData record = w.registry->GenerateSaveData();
  EXPECT_NE(record.itemAvailableDict, nullptr);
  EXPECT_NE(record.interactiveStateDict, nullptr);
  EXPECT_EQ(record.itemList, nullptr);
  EXPECT_EQ(record.miniGameStateDict, nullptr);

  OrderedDict<ItemName, bool> storedItems;
  storedItems[ItemName::BoxKey] = false;
  OrderedDict<std::string, bool> storedStates;
  storedStates["Lock"] = true;
  GameSaveData saved;
  saved.itemAvailableDict = &storedItems;
  saved.interactiveStateDict = &storedStates;
  // A restore replaces the maps at once, but objects follow at the next load: BoxKey false then
  // hides Key, and the stored true makes Lock done.
  w.registry->RestoreGameData(saved);
  EXPECT_EQ(w.items(), Json::parse(R"({"BoxKey": false})"));
  w.enter("", "Room");
  EXPECT_FALSE(w.object("Room/Key").activeSelf());
  EXPECT_TRUE(w.interactive("Room/Lock").isDone);

  // A record with null maps empties the registry instead of keeping the old entries.
  w.registry->RestoreGameData(GameSaveData{});
  EXPECT_EQ(w.items(), Json::object());
  w.registry->setEnabled(false);
  EXPECT_FALSE(engine::DumpFields::of(*w.engine).find("itemAvailableDict"));
  EXPECT_FALSE(engine::DumpFields::of(*w.engine).find("interactiveStateDict"));
}

}  // namespace
