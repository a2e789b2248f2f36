#include "game/inventory/inventory_ui.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/reflect/registry.h"
#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"
#include "game/inventory/inventory_manager.h"

void InventoryUI::onEnable() { EventHandler::UpdateUIEvent.subscribe<&InventoryUI::OnUpdateUIEvent>(this); }

void InventoryUI::onDisable() { EventHandler::UpdateUIEvent.unsubscribe<&InventoryUI::OnUpdateUIEvent>(this); }

void InventoryUI::setButtons(bool left, bool right) {
  if (leftButton)
    leftButton->setInteractable(left);
  else
    reportMissing(reportedLeft, *this, "InventoryUI", "leftButton");
  if (rightButton)
    rightButton->setInteractable(right);
  else
    reportMissing(reportedRight, *this, "InventoryUI", "rightButton");
}

// The buttons follow the index, and at index 1 the number of items held too: with a third item
// the right button stays on there, or the items from index 2 on could not be reached.
void InventoryUI::OnUpdateUIEvent(const ItemDetails* itemDetails, int index) {
  if (!itemDetails) {
    if (slotUI)
      slotUI->SetEmpty();
    else
      reportMissing(reportedSlot, *this, "InventoryUI", "slotUI");
    currentIndex = -1;
    setButtons(false, false);
    return;
  }
  currentIndex = index;
  if (slotUI)
    slotUI->SetItem(itemDetails);
  else
    reportMissing(reportedSlot, *this, "InventoryUI", "slotUI");
  switch (index) {
    case 0:
      setButtons(false, true);
      break;
    case 1:
      setButtons(true, heldCount() > 2);
      break;
    case -1:
      setButtons(false, false);
      break;
    default:
      if (index >= 2) setButtons(true, true);
      break;
  }
}

size_t InventoryUI::heldCount() const {
  const InventoryManager* inventory = InventoryManager::Instance();
  return inventory ? inventory->itemList.size() : 0;
}

void InventoryUI::SwitchItem(int amount) {
  // Summed wide: a step from a scene file may be any int, and the index must not overflow.
  const int newIndex = static_cast<int>(std::clamp<int64_t>(int64_t{currentIndex} + amount, INT_MIN, INT_MAX));
  if (newIndex < currentIndex)
    setButtons(false, true);
  else if (newIndex > currentIndex)
    setButtons(true, false);
  else
    setButtons(true, true);
  EventHandler::CallChangeItemEvent(newIndex);
}

void registerInventoryUI(engine::Registry& reg) {
  reg.component<InventoryUI>("InventoryUI")
      .field<&InventoryUI::leftButton>("leftButton", "Steps to the previous entry.")
      .field<&InventoryUI::rightButton>("rightButton", "Steps to the next entry.")
      .field<&InventoryUI::slotUI>("slotUI", "The single slot.")
      .field<&InventoryUI::currentIndex>("currentIndex", "Index in the held list of the item shown; -1 when none.")
      .method<&InventoryUI::SwitchItem>("SwitchItem",
                                        "Shows the held item the given number of steps away; bound to the arrows.");
}
