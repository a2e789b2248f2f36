#pragma once

#include "engine/object/component.h"

namespace engine {
class Registry;
}

/// The inventory bar's one slot. So far it holds what the inventory needs of it: being emptied
/// after an item is used.
class SlotUI : public engine::Component {
 public:
  /// Whether the shown item is picked up into the hand.
  bool isSelected = false;

  /// Hides the slot's object and drops the selection; raises no event.
  void SetEmpty();
};

/// Makes `SlotUI` placeable in scene files.
void registerSlotUI(engine::Registry& reg);
