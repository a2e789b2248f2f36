/*
 * A tap on the cover deactivates its parent, and the cover along with it, then runs the
 * scene-bound follow-ups.
 */
#include "game/interaction/delete.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "game/core/missing_reference.h"

void Delete::DeleteClicked() {
  if (engine::GameObject* parent = gameObject()->parent())
    parent->setActive(false);
  else
    reportMissing(reportedParent, *this, "Delete", "parent object");
  engine::log::info("Delete");
  // Runs even when there was no parent to hide.
  onFinish.invoke();
}

void registerDelete(engine::Registry& reg) {
  reg.component<Delete>("Delete")
      .field<&Delete::onFinish>("onFinish", "Runs after the parent is hidden.")
      .method<&Delete::DeleteClicked>("DeleteClicked", "Hides the parent object, then runs onFinish.");
}
