/*
 * Registers the group settings under the names scene files use; UiSystem::apply combines them
 * during its tree walks.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/registry.h"

namespace engine::ui {

void registerCanvasGroup(Registry& registry) {
  registry.component<CanvasGroup>("CanvasGroup")
      .field<&CanvasGroup::alpha>("alpha")
      .field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
      .field<&CanvasGroup::interactable>("interactable");
}

}  // namespace engine::ui
