#pragma once

#include <cstddef>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/button.h"
#include "game/inventory/item_details.h"
#include "game/inventory/slot_ui.h"

namespace engine {
class Registry;
}

/// The inventory bar: shows in its slot what the inventory reports and steps through the held
/// list with its two buttons. It keeps no list of its own, only the index shown.
class InventoryUI : public engine::Component {
 public:
  /// Steps to the previous entry.
  engine::Ref<engine::ui::Button> leftButton;
  /// Steps to the next entry.
  engine::Ref<engine::ui::Button> rightButton;
  /// The single slot.
  engine::Ref<SlotUI> slotUI;
  /// Index in the held list of the entry shown; -1 when nothing is shown.
  int currentIndex = 0;

  /// Asks the inventory for the entry `amount` steps from the one shown; bound to the buttons.
  void SwitchItem(int amount);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void OnUpdateUIEvent(const ItemDetails* itemDetails, int index);
  void setButtons(bool left, bool right);
  // How many items the inventory holds (none without an inventory).
  size_t heldCount() const;

  bool reportedSlot = false;
  bool reportedLeft = false;
  bool reportedRight = false;
};

/// Makes `InventoryUI` placeable in scene files.
void registerInventoryUI(engine::Registry& reg);
