#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/ref.h"
#include "game/core/enums.h"
#include "game/core/singleton.h"
#include "game/flow/isaveable.h"
#include "game/inventory/item_data_list.h"
#include "game/inventory/slot_ui.h"

namespace engine {
class Registry;
}

/// Keeps the items the player holds, in pick-up order, each at most once. It reports what the bar
/// is to show through `UpdateUIEvent`, takes an item out when an interactive object accepts it
/// (and saves at once), and is one of the save participants.
class InventoryManager : public Singleton<InventoryManager>, public ISaveable {
 public:
  InventoryManager() : ISaveable("InventoryManager") {}

  /// The catalogue every lookup uses.
  std::shared_ptr<const ItemDataList> itemData;
  /// The bar's slot, emptied after an item is used.
  engine::Ref<SlotUI> slotUI;
  /// The held items in pick-up order; an item's position is the index the bar events carry.
  std::vector<ItemName> itemList;

  /// Appends an item that is not held yet, plays the pick-up sound and reports the new entry.
  void AddItem(ItemName itemName);

  /// A record whose item list is the live held list; every other field at its default.
  GameSaveData GenerateSaveData() override;
  /// Takes the saved list; the bar learns of it at the next scene load. Drops the cursor's
  /// selection, as a new game does.
  void RestoreGameData(GameSaveData saveData) override;

 protected:
  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  int GetItemIndex(ItemName itemName) const;
  void OnItemUsedEvent(ItemName itemName);
  void OnChangeItemEvent(int index);
  void OnAfterSceneLoadedEvent();
  void OnStartNewGameEvent(int obj);
  // The catalogue record of an item, or null (also when the catalogue is unset); an item the
  // catalogue does not list is reported once.
  const ItemDetails* details(ItemName itemName);
  // Tells the cursor that no item is selected.
  void dropSelection();
  nlohmann::ordered_json dumpHeldItems();

  bool reportedItemData = false;
  bool reportedSlotUI = false;
  std::vector<ItemName> reportedUnlisted;
};

/// Makes `InventoryManager` placeable in scene files.
void registerInventoryManager(engine::Registry& reg);
