#include "game/inventory/slot_ui.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"

void SlotUI::SetEmpty() {
  gameObject()->setActive(false);
  isSelected = false;
}

void registerSlotUI(engine::Registry& reg) { reg.component<SlotUI>("SlotUI").method<&SlotUI::SetEmpty>("SetEmpty"); }
