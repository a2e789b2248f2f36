/*
 * Stores a group's opacity and input switches and registers them for scene files. Each setter
 * returns early on an equal value, so code may repeat a setting every frame and
 * `markObjectChanged` runs only on a real change.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/registry.h"

namespace engine::ui {

// Stored as given, with no clamp: after `setAlpha(1.2f)`, `alpha()` returns 1.2.
void CanvasGroup::setAlpha(float alpha) {
  if (alpha_ == alpha) return;
  alpha_ = alpha;
  markObjectChanged();
}

void CanvasGroup::setBlocksRaycasts(bool on) {
  if (blocksRaycasts_ == on) return;
  blocksRaycasts_ = on;
  markObjectChanged();
}

void CanvasGroup::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  markObjectChanged();
}

void registerCanvasGroup(Registry& registry) {
  registry.component<CanvasGroup>("CanvasGroup")
      .field<&CanvasGroup::alpha_>("alpha", "Opacity of everything on the object and below it; nested groups multiply.")
      .field<&CanvasGroup::blocksRaycasts_>(
          "blocksRaycasts", "Off: the elements below let the pointer through, as if they were not there.")
      .field<&CanvasGroup::interactable_>("interactable", "Off: the buttons below look dimmed and do not click.");
}

}  // namespace engine::ui
