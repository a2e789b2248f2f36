#include "game/interaction/teleport.h"

#include "engine/reflect/registry.h"
#include "game/flow/transition_manager.h"

// Without a transition manager there is nobody to accept the request, which ends it as a
// refusal would.
void Teleport::TeleportToScene() {
  if (TransitionManager* manager = TransitionManager::Instance()) manager->Transition(sceneFrom, sceneToGO);
}

void registerTeleport(engine::Registry& reg) {
  reg.component<Teleport>("Teleport")
      .field<&Teleport::sceneFrom>("sceneFrom")
      .field<&Teleport::sceneToGO>("sceneToGO")
      .method<&Teleport::TeleportToScene>("TeleportToScene");
}
