#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "game/core/enums.h"
#include "game/inventory/item_details.h"

namespace engine {
class Registry;
}

/// The item catalogue: every item the game knows, with its picture, in authored order.
class ItemDataList : public engine::DataAsset {
 public:
  /// The records, in authored order.
  std::vector<ItemDetails> itemDetailsList;

  /// The first record whose `itemName` equals `itemName`, or null.
  const ItemDetails* GetItemDetails(ItemName itemName) const;
};

/// Makes `ItemDataList` loadable as a data asset.
void registerItemDataList(engine::Registry& reg);
