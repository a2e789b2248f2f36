/*
 * Forwards a control's callback to the settings manager that woke last, looked up anew on each
 * call, and registers that callback by name.
 */
#include "game/flow/set_drag.h"

#include "engine/base/log.h"
#include "game/flow/set_manager.h"

void SetDrag::setdrag() {
  if (SetManager* manager = SetManager::instance.get())
    manager->setStart();
  else
    engine::log::error("SetDrag: no SetManager in the loaded scenes.");
}

void registerSetDrag(engine::Registry& reg) {
  reg.component<SetDrag>("SetDrag").method<&SetDrag::setdrag>(
      "setdrag", "Opens the settings panel through the settings manager of the scene.");
}
