/*
 * Describes the item record to the registry, binding each of its two fields to a name and a help
 * text.
 */
#include "game/inventory/item_details.h"

#include "engine/reflect/registry.h"

void registerItemDetails(engine::Registry& reg) {
  reg.record<ItemDetails>("ItemDetails")
      .field<&ItemDetails::itemName>("itemName", "The item this record describes.")
      .field<&ItemDetails::itemSprite>("itemSprite", "The picture the bar's slot shows for the item.");
}
