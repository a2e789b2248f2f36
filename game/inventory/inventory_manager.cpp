/*
 * Keeps the ordered list of held items and tells the interface about its changes by raising
 * UpdateUIEvent with a catalogue record and a list position. Items enter through AddItem and leave
 * when ItemUsedEvent arrives, while a restored save or a new game replaces the whole list and
 * drops the selection. Records come from one lookup that can return null, so an event may carry a
 * valid position without a record. A scene load replays the list to the bar.
 */
#include "game/inventory/inventory_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/quote.h"
#include "engine/debug/dump_fields.h"
#include "engine/reflect/registry.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"
#include "game/flow/save_load_manager.h"

void InventoryManager::onEnable() {
  EventHandler::ItemUsedEvent.subscribe<&InventoryManager::OnItemUsedEvent>(this);
  EventHandler::ChangeItemEvent.subscribe<&InventoryManager::OnChangeItemEvent>(this);
  EventHandler::AfterSceneLoadedEvent.subscribe<&InventoryManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::StartNewGameEvent.subscribe<&InventoryManager::OnStartNewGameEvent>(this);
  engine::DumpFields::of(engine()).add("heldItems",
                                       engine::DumpFields::Provider::bind<&InventoryManager::dumpHeldItems>(this));
}

// Undoes everything onEnable bound to this object, so neither an event nor the dump calls it while
// it is disabled.
void InventoryManager::onDisable() {
  EventHandler::ItemUsedEvent.unsubscribe<&InventoryManager::OnItemUsedEvent>(this);
  EventHandler::ChangeItemEvent.unsubscribe<&InventoryManager::OnChangeItemEvent>(this);
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&InventoryManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::StartNewGameEvent.unsubscribe<&InventoryManager::OnStartNewGameEvent>(this);
  engine::DumpFields::of(engine()).remove("heldItems");
}

void InventoryManager::start() { SaveableRegister(); }

// Returns null both without a catalogue and for an item it does not list. Each unlisted item is
// logged once, remembered in reportedUnlisted; callers still raise their event with the null.
const ItemDetails* InventoryManager::details(ItemName itemName) {
  if (!itemData) {
    reportMissing(reportedItemData, *this, "InventoryManager", "itemData");
    return nullptr;
  }
  const ItemDetails* found = itemData->GetItemDetails(itemName);
  if (!found && std::find(reportedUnlisted.begin(), reportedUnlisted.end(), itemName) == reportedUnlisted.end()) {
    reportedUnlisted.push_back(itemName);
    engine::log::error("InventoryManager: the catalogue " + engine::quote(itemData->resourcePath()) +
                       " has no record of " + std::string(enumName(itemName)) +
                       ", so the bar can neither show nor select it.");
  }
  return found;
}

void InventoryManager::AddItem(ItemName itemName) {
  // Refusing a held item keeps entries added here unique, which lets GetItemIndex and the erase
  // after a use deal with the first match alone.
  if (std::find(itemList.begin(), itemList.end(), itemName) != itemList.end()) return;
  itemList.push_back(itemName);
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("Music/SE/sound_pickup", 1);
  engine::log::info("增加物品");
  EventHandler::CallUpdateUIEvent(details(itemName), static_cast<int>(itemList.size()) - 1);
}

int InventoryManager::GetItemIndex(ItemName itemName) const {
  auto found = std::find(itemList.begin(), itemList.end(), itemName);
  return found == itemList.end() ? -1 : static_cast<int>(found - itemList.begin());
}

void InventoryManager::OnItemUsedEvent(ItemName itemName) {
  const int index = GetItemIndex(itemName);
  // Using an item that is not held ends here: no event, no save, no sound.
  if (index < 0) return;
  // Erased before the event and the save, so both work from the shortened list. With three items
  // held, using one reports position 2, while the remaining ones sit at 0 and 1.
  itemList.erase(itemList.begin() + index);
  // One past the last held entry: the bar keeps it and sets its buttons from it.
  EventHandler::CallUpdateUIEvent(details(itemName), static_cast<int>(itemList.size()));
  if (slotUI)
    slotUI->SetEmpty();
  else
    reportMissing(reportedSlotUI, *this, "InventoryManager", "slotUI");
  if (SaveLoadManager* saver = SaveLoadManager::Instance()) saver->Save();
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("Music/SE/sound_use_item", 1);
  engine::log::info("使用物品");
  // Using the only item has just reported its record at position 0; this second event replaces
  // that with nothing.
  if (itemList.empty()) EventHandler::CallUpdateUIEvent(nullptr, -1);
}

void InventoryManager::OnChangeItemEvent(int index) {
  // A position one past the end, as reported after a use, is ignored here too.
  if (index < 0 || index >= static_cast<int>(itemList.size())) return;
  EventHandler::CallUpdateUIEvent(details(itemList[index]), index);
}

void InventoryManager::OnAfterSceneLoadedEvent() {
  if (itemList.empty()) {
    // The loop below raises nothing for an empty list, so the bar has to be told separately.
    EventHandler::CallUpdateUIEvent(nullptr, -1);
    return;
  }
  // Each report replaces what the bar shows, so it ends on the newest item. A handler may change
  // the list, so the count is read each time round.
  for (size_t i = 0; i < itemList.size(); ++i)
    EventHandler::CallUpdateUIEvent(details(itemList[i]), static_cast<int>(i));
}

void InventoryManager::OnStartNewGameEvent(int) {
  itemList.clear();
  // CursorManager answers by clearing holdItem and hiding the hand; its currentItem keeps the old
  // value but is not offered.
  dropSelection();
}

// An item selected from the list that is replaced would stay in the cursor's hand without being
// held: a new game's lock would open with the old game's key.
void InventoryManager::dropSelection() { EventHandler::CallItemSelectedEvent(nullptr, false); }

GameSaveData InventoryManager::GenerateSaveData() {
  GameSaveData data;
  data.itemList = &itemList;
  return data;
}

void InventoryManager::RestoreGameData(GameSaveData saveData) {
  // Save data without a list leaves nothing held, so items from the running game do not carry
  // over.
  itemList = saveData.itemList ? std::move(*saveData.itemList) : std::vector<ItemName>{};
  dropSelection();
}

nlohmann::ordered_json InventoryManager::dumpHeldItems() {
  // An explicit array makes an empty inventory dump as [] instead of null.
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (ItemName item : itemList) items.push_back(std::string(enumName(item)));
  return items;
}

void registerInventoryManager(engine::Registry& reg) {
  reg.component<InventoryManager>("InventoryManager")
      .field<&InventoryManager::itemData>("itemData", "The catalogue every lookup uses.")
      .field<&InventoryManager::slotUI>("slotUI", "The bar's slot, emptied after an item is used.")
      .field<&InventoryManager::itemList>("itemList", "The held items in pick-up order.");
}
