/*
 * Turns an item into the name of its text key and hands that name, not a translated text, to the
 * tooltip's label.
 */
#include "game/inventory/item_tooltip.h"

#include "engine/reflect/registry.h"
#include "game/core/missing_reference.h"

std::string_view ItemTooltip::keyName(ItemName itemName) {
  switch (itemName) {
    case ItemName::Heart:
      return "s200001";
    case ItemName::BoxKey:
      return "s200002";
    case ItemName::BoxButtom:
      return "s200003";
    case ItemName::HiddenKey:
      return "s200004";
    case ItemName::RabbitBox:
      return "s200005";
    case ItemName::handuse:
      return "s300038";
    // An item without a case gives an empty view, so the label is cleared instead of keeping the
    // previous item's key.
    default:
      return {};
  }
}

void ItemTooltip::UdpateItemName(ItemName itemName) {
  if (!itemNameText) {
    reportMissing(reportedLabel, *this, "ItemTooltip", "itemNameText");
    return;
  }
  itemNameText->setText(keyName(itemName));
}

void registerItemTooltip(engine::Registry& reg) {
  reg.component<ItemTooltip>("ItemTooltip")
      .field<&ItemTooltip::itemNameText>("itemNameText", "The label the key name goes into.");
}
