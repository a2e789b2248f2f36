#include "game/interaction/teleport.h"

#include "engine/reflect/registry.h"
#include "game/core/scene_name_attribute.h"
#include "game/flow/transition_manager.h"

// Without a transition manager there is nobody to accept the request, which ends it as a
// refusal would.
void Teleport::TeleportToScene() {
  if (TransitionManager* manager = TransitionManager::Instance()) manager->Transition(sceneFrom, sceneToGO);
}

void registerTeleport(engine::Registry& reg) {
  reg.component<Teleport>("Teleport")
      .field<&Teleport::sceneFrom>("sceneFrom",
                                   "The scene to unload (normally the one holding the teleport); may be empty.")
      .attribute<SceneNameAttribute>()
      .field<&Teleport::sceneToGO>("sceneToGO", "The scene to load.")
      .attribute<SceneNameAttribute>()
      .method<&Teleport::TeleportToScene>("TeleportToScene",
                                          "Goes from sceneFrom to sceneToGO through the scene transition.");
}
