#include "engine/ui/button.h"

#include "engine/reflect/registry.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Button::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  markObjectChanged();
}

bool Button::isInteractable() const { return interactable_ && groupsAllowInteraction(*gameObject()); }

void Button::onPointer(PointerEvent event) {
  // A button that cannot click still takes the click, so it does not reach what lies behind.
  if (event == PointerEvent::Click && isInteractable()) onClick.invoke();
}

void registerButton(Registry& registry) {
  registry.component<Button>("Button")
      .field<&Button::interactable_>(
          "interactable", "Off: the button looks dimmed and does not click; an enclosing group can also turn it off.")
      .field<&Button::onClick>("onClick", "The calls a click (a press and release over the button) runs.");
}

}  // namespace engine::ui
