#pragma once

#include <memory>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "game/inventory/item_details.h"
#include "game/inventory/item_tooltip.h"

namespace engine {
class Registry;
}

/// The inventory bar's one slot: shows the item the bar reports, selects it for the cursor on a
/// click (or drops the selection again), and shows the item's name in the tooltip while the
/// pointer is over it.
class SlotUI : public engine::Component, public engine::ui::PointerHandler {
 public:
  /// The picture widget of the slot.
  engine::Ref<engine::ui::Image> itemImage;
  /// The tooltip shown while the pointer is over the slot.
  engine::Ref<ItemTooltip> tooltip;
  /// The picture the slot shows while its item is selected.
  std::shared_ptr<const engine::Sprite> withDrag;
  /// Whether the shown item is selected (kept in scene files).
  bool isSelected = false;

  /// Shows the slot with `itemDetails`' picture at its native size, unselected; raises no event.
  void SetItem(const ItemDetails* itemDetails);
  /// Hides the slot's object and drops the selection; raises no event.
  void SetEmpty();

  bool handlesPointer(engine::ui::PointerEvent event) const override;
  void onPointer(engine::ui::PointerEvent event) override;

 protected:
  void update() override;

 private:
  void OnPointerClick();
  void OnPointerEnter();
  void OnPointerExit();
  bool hasImage();

  // The record shown; kept when the slot is emptied, null until the first `SetItem`.
  const ItemDetails* currentItem = nullptr;
  bool reportedImage = false;
  bool reportedTooltip = false;
};

/// Makes `SlotUI` placeable in scene files.
void registerSlotUI(engine::Registry& reg);
