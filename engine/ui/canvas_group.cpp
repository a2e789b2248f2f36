#include "engine/ui/canvas_group.h"

#include "engine/reflect/registry.h"

namespace engine::ui {

void registerCanvasGroup(Registry& registry) {
  registry.component<CanvasGroup>("CanvasGroup")
      .field<&CanvasGroup::alpha>("alpha", "Opacity of everything on the object and below it; nested groups multiply.")
      .field<&CanvasGroup::blocksRaycasts>(
          "blocksRaycasts", "Off: the elements below let the pointer through, as if they were not there.")
      .field<&CanvasGroup::interactable>(
          "interactable", "Off: the buttons below look dimmed and do not click.");
}

}  // namespace engine::ui
