/*
 * Finds an item's record by a linear scan and registers the catalogue's list.
 */
#include "game/inventory/item_data_list.h"

#include "engine/reflect/registry.h"

// The result points into the list, so changing the list can invalidate it.
const ItemDetails* ItemDataList::GetItemDetails(ItemName itemName) const {
  for (const ItemDetails& details : itemDetailsList)
    if (details.itemName == itemName) return &details;
  return nullptr;
}

void registerItemDataList(engine::Registry& reg) {
  reg.dataAsset<ItemDataList>("ItemDataList")
      .field<&ItemDataList::itemDetailsList>("itemDetailsList", "The records, in authored order.");
}
