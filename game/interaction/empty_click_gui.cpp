/*
 * Replaces the base class's logged tap with scene-bound actions; item offers keep the base
 * behaviour.
 */
#include "game/interaction/empty_click_gui.h"

void EmptyClickGUI::EmptyClicked() { onfinish.invoke(); }

void registerEmptyClickGUI(engine::Registry& reg) {
  registerInteractiveBase<EmptyClickGUI>(reg, "EmptyClickGUI")
      .field<&EmptyClickGUI::onfinish>("onfinish", "Runs on every empty-handed tap.");
}
