#include "game/inventory/item_details.h"

#include "engine/reflect/registry.h"

void registerItemDetails(engine::Registry& reg) {
  reg.record<ItemDetails>("ItemDetails")
      .field<&ItemDetails::itemName>("itemName")
      .field<&ItemDetails::itemSprite>("itemSprite");
}
