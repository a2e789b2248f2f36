#include "game/interaction/teleport.h"

#include "engine/reflect/registry.h"
#include "game/flow/transition_manager.h"

void Teleport::TeleportToScene() {
  if (TransitionManager* transitions = TransitionManager::Instance()) transitions->Transition(sceneFrom, sceneToGO);
}

void registerTeleport(engine::Registry& reg) {
  reg.component<Teleport>("Teleport")
      .field<&Teleport::sceneFrom>("sceneFrom")
      .field<&Teleport::sceneToGO>("sceneToGO")
      .method<&Teleport::TeleportToScene>("TeleportToScene");
}
