/*
 * Accepts a matching item once, reacts, then announces the use.
 */
#include "game/interaction/interactive.h"

#include "engine/base/log.h"
#include "game/core/event_handler.h"

void Interactive::CheckItem(ItemName itemName) {
  if (itemName != requireItem || isDone) return;
  // Set first, so another offer made during the reaction or the event is refused.
  isDone = true;
  OnClickedAction();
  EventHandler::CallItemUsedEvent(itemName);
}

void Interactive::EmptyClicked() { engine::log::info("空点"); }

void registerInteractive(engine::Registry& reg) { registerInteractiveBase<Interactive>(reg, "Interactive"); }
