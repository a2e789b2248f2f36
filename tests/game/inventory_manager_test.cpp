/*
 * Checks the inventory through the lines it leaves in the journal, where events, sounds, saves and
 * log messages appear in the order they happen. Picking up appends to a list and reports the new
 * index; using an item removes it, reports, and saves. Loading a scene reports each held item in
 * turn, while restoring a save or starting a new game changes the list silently. Most tests
 * therefore empty the journal just before the step they are about, then compare the journal with
 * the expected lines and the list with the expected items.
 */
#include "game/inventory/inventory_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/debug/dump_fields.h"
#include "game/flow/save_load_manager.h"
#include "support/bus_journal.h"
#include "support/game_world.h"

namespace {

using Lines = std::vector<std::string>;
using Items = std::vector<ItemName>;
constexpr ItemName A = ItemName::Heart, B = ItemName::BoxKey, C = ItemName::BoxButtom;
// Not in the test catalogue.
constexpr ItemName Unlisted = ItemName::RabbitBox;

// The persistent scene with the save manager, the inventory (catalogue A, B, C) and the bar's
// slot, plus an empty room to load.
struct InventoryWorld : test::GameWorld {
  InventoryManager* inventory = nullptr;
  SlotUI* slot = nullptr;
  std::shared_ptr<ItemDataList> catalogue = std::make_shared<ItemDataList>();

  // The slot object exists in either case; the flags decide whether the inventory's references to
  // slot and catalogue are set.
  explicit InventoryWorld(bool withSlot = true, bool withCatalogue = true)
      : GameWorld({"Room"}, [this, withSlot, withCatalogue](engine::Scene& s) {
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          inventory = s.createObject("Inventory")->addComponent<InventoryManager>();
          slot = s.createObject("Slot")->addComponent<SlotUI>();
          if (withSlot) inventory->slotUI = slot;
          if (withCatalogue) inventory->itemData = catalogue;
        }) {
    // The records carry no pictures, since these tests look at events and lists, not at what the
    // slot draws.
    for (ItemName item : {A, B, C}) catalogue->itemDetailsList.push_back({item, nullptr});
    room("Room", [](engine::Scene& s) { s.createObject("Floor"); });
    launch();
  }
  void add(std::initializer_list<ItemName> items) {
    for (ItemName item : items) inventory->AddItem(item);
  }
  // Gives the whole text of the save file, or an empty string if it cannot be opened, so a test
  // that searches it fails with a readable message.
  std::string saveFile() const {
    std::ifstream in(folder.path() / "SAVE" / "data.sav");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST(InventoryUse, PickUpThenUseTheOnlyItemInTheirExactOrder) {
  InventoryWorld w;
  test::BusJournal& journal = w.journal;
  journal.take();
  auto* witness = w.object("P/SaveLoadManager").addComponent<test::SaveWitness>();
  witness->journal = &journal;
  // The witness is added to a running scene, so a frame is run before the first event it has to
  // record.
  w.step();

  w.add({A});
  EXPECT_EQ(journal.take(), (Lines{"PlaySound(Music/SE/sound_pickup, 1)", "log 增加物品", "UpdateUIEvent(Heart, 0)"}));

  // The flag is set directly, without a click, so that no selection event enters the journal while
  // the test can still see the use clear it.
  w.slot->isSelected = true;
  EventHandler::CallItemUsedEvent(A);
  // The order is the point of this test. The use reports Heart with index 0, the count left after
  // removal, then saves, and then plays its sound. As nothing is left, a last report without a
  // record and with index -1 empties the bar.
  EXPECT_EQ(journal.take(),
            (Lines{"ItemUsedEvent(Heart)", "UpdateUIEvent(Heart, 0)", "Save", "log Save success",
                   "PlaySound(Music/SE/sound_use_item, 1)", "log 使用物品", "UpdateUIEvent(none, -1)"}));
  EXPECT_FALSE(w.slot->gameObject()->activeSelf()) << "the slot is hidden";
  EXPECT_FALSE(w.slot->isSelected);
  // The save has to come after the removal, otherwise the file would still hold the item just
  // used.
  EXPECT_NE(w.saveFile().find("\"itemList\": []"), std::string::npos) << w.saveFile();
}

TEST(InventoryUse, AddAndUseReportTheIndicesOfThePart) {
  struct Case {
    const char* what;
    Items adds;
    std::vector<ItemName> uses;
    Lines reports;  // UpdateUIEvent and PlaySound entries after the adds
    Items held;
  };
  // From Heart, BoxKey and BoxButtom, using BoxKey leaves two items and reports index 2. From
  // Heart and BoxKey, using Heart twice reports index 1 once; the second use finds nothing to
  // remove and makes neither report nor sound.
  const Case cases[] = {
      {"three pick-ups: 0, 1, 2", {A, B, C}, {}, {}, {A, B, C}},
      {"using the middle one reports it one past the end",
       {A, B, C},
       {B},
       {"UpdateUIEvent(BoxKey, 2)", "PlaySound(Music/SE/sound_use_item, 1)"},
       {A, C}},
      {"using an item not held does nothing", {A}, {B}, {}, {A}},
      {"using the same item twice: the second does nothing",
       {A, B},
       {A, A},
       {"UpdateUIEvent(Heart, 1)", "PlaySound(Music/SE/sound_use_item, 1)"},
       {B}},
  };
  for (const Case& c : cases) {
    InventoryWorld w;
    for (ItemName item : c.adds) w.inventory->AddItem(item);
    test::BusJournal& journal = w.journal;
    // Clears the lines of the pick-ups, so the expected reports are those of the uses alone.
    journal.take();
    for (ItemName item : c.uses) EventHandler::CallItemUsedEvent(item);
    Lines reports;
    // Keeps the lines that start with one of the two names; rfind with position 0 matches at the
    // start of the line or not at all.
    for (const std::string& line : journal.take())
      if (line.rfind("UpdateUIEvent", 0) == 0 || line.rfind("PlaySound", 0) == 0) reports.push_back(line);
    EXPECT_EQ(reports, c.reports) << c.what;
    EXPECT_EQ(w.inventory->itemList, c.held) << c.what;
  }
}

TEST(InventoryAdd, IndicesRunInPickUpOrderAndAHeldItemChangesNothing) {
  InventoryWorld w;
  test::BusJournal& journal = w.journal;
  journal.take();
  // The second Heart is already held: it adds no sound, no report and no index, so BoxButtom gets
  // 2 and the unlisted item 3.
  w.add({A, B, A, C, Unlisted});
  Lines reports;
  for (const std::string& line : journal.take())
    if (line.rfind("log", 0) != 0) reports.push_back(line);
  EXPECT_EQ(reports, (Lines{"PlaySound(Music/SE/sound_pickup, 1)", "UpdateUIEvent(Heart, 0)",
                            "PlaySound(Music/SE/sound_pickup, 1)", "UpdateUIEvent(BoxKey, 1)",
                            "PlaySound(Music/SE/sound_pickup, 1)", "UpdateUIEvent(BoxButtom, 2)",
                            "PlaySound(Music/SE/sound_pickup, 1)", "UpdateUIEvent(none, 3)"}))
      << "an item missing from the catalogue is held but reported without a record";
  EXPECT_EQ(w.inventory->itemList, (Items{A, B, C, Unlisted}));
}

TEST(InventoryReports, AnItemMissingFromTheCatalogueIsNamedOnceWithTheCatalogue) {
  InventoryWorld w;
  w.journal.take();
  w.add({A, Unlisted});
  // Each step from here needs the missing record again: two scene loads report all held items, and
  // the change to index 1 asks for the unlisted one itself. Still, the message written at the
  // pick-up must remain the single one.
  w.enter("", "Room");
  w.enter("Room", "Room");
  EventHandler::CallChangeItemEvent(1);
  const Lines journal = w.journal.take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(),
                       "log InventoryManager: the catalogue \"\" has no record of RabbitBox, so the bar can neither "
                       "show nor select it."),
            1);
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string& l) { return l.find("no record") != std::string::npos; }),
            1);
}

TEST(InventoryReports, ChangeItemAndSceneLoadReportWhatIsHeld) {
  struct Case {
    const char* what;
    Items held;
    int changeTo;  // ChangeItemEvent index; INT32_MIN: a scene load instead
    Lines reports;
  };
  // Marks the rows that load a scene; no row uses this value as a real index.
  constexpr int kLoad = INT32_MIN;
  // A change is answered for indices from 0 to one below the count, so -1 and 2 with two items
  // held report nothing. A load reports each item in pick-up order, which leaves the last one
  // shown, or sends -1 if there is none.
  const Case cases[] = {
      {"change to -1", {A, B}, -1, {}},
      {"change to the count", {A, B}, 2, {}},
      {"change to 1", {A, B}, 1, {"UpdateUIEvent(BoxKey, 1)"}},
      {"load with nothing held", {}, kLoad, {"UpdateUIEvent(none, -1)"}},
      {"load with three held",
       {A, B, C},
       kLoad,
       {"UpdateUIEvent(Heart, 0)", "UpdateUIEvent(BoxKey, 1)", "UpdateUIEvent(BoxButtom, 2)"}},
  };
  for (const Case& c : cases) {
    InventoryWorld w;
    // The list is set directly, past AddItem, so no pick-up lines arise.
    w.inventory->itemList = c.held;
    test::BusJournal& journal = w.journal;
    journal.take();
    if (c.changeTo == kLoad)
      w.enter("", "Room");
    else
      EventHandler::CallChangeItemEvent(c.changeTo);
    EXPECT_EQ(journal.take(), c.reports) << c.what;
  }
}

TEST(InventorySave, TheRecordHoldsOnlyTheLiveListAndARestoreShowsAtTheNextLoad) {
  InventoryWorld w;
  w.add({A, B});
  // The record points at the inventory's own list, so it shows later changes and must not be used
  // after the inventory is gone. The other fields stay unset, as those parts belong to other
  // savers.
  GameSaveData record = w.inventory->GenerateSaveData();
  EXPECT_EQ(record.itemList, &w.inventory->itemList) << "the live list, not a copy";
  EXPECT_EQ(record.itemAvailableDict, nullptr);
  EXPECT_EQ(record.interactiveStateDict, nullptr);
  EXPECT_EQ(record.miniGameStateDict, nullptr);
  EXPECT_FALSE(record.currentScene.has_value());

  // The stored order differs from both catalogue and pick-up order, so the checks below show that
  // a restore keeps the order it is given.
  Items stored{C, A};
  GameSaveData saved;
  saved.itemList = &stored;
  test::BusJournal& journal = w.journal;
  journal.take();
  w.inventory->RestoreGameData(saved);
  EXPECT_TRUE(journal.take().empty()) << "a restore reports nothing";
  EXPECT_EQ(w.inventory->itemList, (Items{C, A}));
  // The bar learns of the restored items here, when the load reports them with fresh indices from
  // 0.
  w.enter("", "Room");
  EXPECT_EQ(journal.take(), (Lines{"UpdateUIEvent(BoxButtom, 0)", "UpdateUIEvent(Heart, 1)"}));

  w.inventory->RestoreGameData(GameSaveData{});
  EXPECT_TRUE(w.inventory->itemList.empty()) << "a record without a list empties the inventory";
}

TEST(InventorySave, ThroughTheSaveFileAndANewGameEmptiesSilently) {
  InventoryWorld w;
  w.add({B, A});
  SaveLoadManager::Instance()->Save();
  const auto document = nlohmann::json::parse(w.saveFile());
  // Items are written as their enum numbers in pick-up order: BoxKey is 2 and Heart is 1, so the
  // list reads 2, 1.
  EXPECT_EQ(document["InventoryManager"]["itemList"], nlohmann::json({2, 1}));

  test::BusJournal& journal = w.journal;
  journal.take();
  // The live list is emptied first, so the items found after Load must have come from the file.
  w.inventory->itemList.clear();
  SaveLoadManager::Instance()->Load();
  EXPECT_EQ(w.inventory->itemList, (Items{B, A}));
  journal.take();

  EventHandler::CallStartNewGameEvent(1);
  EXPECT_TRUE(w.inventory->itemList.empty());
  EXPECT_TRUE(journal.take().empty()) << "a new game reports nothing";
}

TEST(InventoryFaults, AnUnsetSlotAndCatalogueLogOneLineEachOnceAndTheRestGoesOn) {
  InventoryWorld w(false, false);
  test::BusJournal& journal = w.journal;
  journal.take();
  // Without a catalogue or slot the items are still held, used and removed. Both references are
  // needed more than once here, and the exact comparison below allows one line for each, the
  // catalogue's first.
  w.add({A, B});
  EventHandler::CallItemUsedEvent(A);
  EventHandler::CallItemUsedEvent(B);
  Lines errors;
  for (const std::string& line : journal.take())
    if (line.find("is not assigned") != std::string::npos) errors.push_back(line);
  EXPECT_EQ(errors, (Lines{"log InventoryManager.itemData is not assigned on P/Inventory.",
                           "log InventoryManager.slotUI is not assigned on P/Inventory."}));
  EXPECT_TRUE(w.inventory->itemList.empty());
  EXPECT_NE(w.saveFile().find("\"itemList\": []"), std::string::npos) << "the save still happens";
}

TEST(InventoryDump, HeldItemsAreAFieldOfTheDumpWhileEnabled) {
  InventoryWorld w;
  w.add({C, A});
  // The field is looked up by name and yields a provider; calling it gives the names of the items
  // held, in pick-up order.
  engine::DumpFields::Provider held = engine::DumpFields::of(*w.engine).find("heldItems");
  ASSERT_TRUE(held);
  EXPECT_EQ(held(), nlohmann::ordered_json({"BoxButtom", "Heart"}));
  // Disabling the component withdraws the field, so a dump no longer finds a provider that would
  // read from it.
  w.inventory->setEnabled(false);
  EXPECT_FALSE(engine::DumpFields::of(*w.engine).find("heldItems"));
}

}  // namespace
