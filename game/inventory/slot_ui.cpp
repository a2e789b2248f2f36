/*
 * Drives the slot from two sides: the bar sets or empties it, while pointer events toggle the
 * selection and show or hide the tooltip. Both sides meet in the current record and the selected
 * flag, from which the update redraws the picture, so a click has to change only the flag. A click
 * is also the one path that raises the selection event.
 */
#include "game/inventory/slot_ui.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"

using engine::ui::PointerEvent;

bool SlotUI::hasImage() {
  if (itemImage) return true;
  reportMissing(reportedImage, *this, "SlotUI", "itemImage");
  return false;
}

// Keeps the pointer and not a copy, so the record must outlive its time in the slot.
void SlotUI::SetItem(const ItemDetails* itemDetails) {
  currentItem = itemDetails;
  gameObject()->setActive(true);
  if (itemDetails && hasImage()) {
    itemImage->setSprite(itemDetails->itemSprite);
    itemImage->setNativeSize();
  }
  // Without this, an item following a selected one would be drawn with `withDrag` at the next
  // update.
  isSelected = false;
}

void SlotUI::SetEmpty() {
  gameObject()->setActive(false);
  isSelected = false;
}

void SlotUI::update() {
  if (!currentItem || !hasImage()) return;
  itemImage->setSprite(isSelected ? withDrag : currentItem->itemSprite);
}

bool SlotUI::handlesPointer(PointerEvent event) const {
  return event == PointerEvent::Click || event == PointerEvent::Enter || event == PointerEvent::Exit;
}

void SlotUI::onPointer(PointerEvent event) {
  switch (event) {
    case PointerEvent::Click:
      OnPointerClick();
      break;
    case PointerEvent::Enter:
      OnPointerEnter();
      break;
    case PointerEvent::Exit:
      OnPointerExit();
      break;
    default:
      break;
  }
}

void SlotUI::OnPointerClick() {
  if (!currentItem) return;
  // Toggled before the event, so receivers get the new state: true on the first click, false on
  // the second.
  isSelected = !isSelected;
  EventHandler::CallItemSelectedEvent(currentItem, isSelected);
}

void SlotUI::OnPointerEnter() {
  // An emptied slot still has its last record, so a non-null `currentItem` does not prove that the
  // slot is visible; the active check keeps the tooltip closed then.
  if (!currentItem || !gameObject()->activeInHierarchy()) return;
  if (!tooltip) {
    reportMissing(reportedTooltip, *this, "SlotUI", "tooltip");
    return;
  }
  tooltip->gameObject()->setActive(true);
  tooltip->UdpateItemName(currentItem->itemName);
}

void SlotUI::OnPointerExit() {
  if (tooltip) tooltip->gameObject()->setActive(false);
}

void registerSlotUI(engine::Registry& reg) {
  reg.component<SlotUI>("SlotUI")
      .field<&SlotUI::itemImage>("itemImage", "The picture widget of the slot.")
      .field<&SlotUI::tooltip>("tooltip", "The tooltip shown while the pointer is over the slot.")
      .field<&SlotUI::withDrag>("withDrag", "The picture the slot shows while its item is selected.")
      .field<&SlotUI::isSelected>("isSelected", "Whether the shown item is selected.")
      .method<&SlotUI::SetEmpty>("SetEmpty", "Hides the slot's object and drops the selection; raises no event.");
}
