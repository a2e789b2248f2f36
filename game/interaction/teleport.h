#pragma once

#include <string>

#include "engine/object/component.h"

namespace engine {
class Registry;
}

/// An exit to another scene.
class Teleport : public engine::Component {
 public:
  /// The scene to unload (normally the one holding the teleport); may be empty.
  std::string sceneFrom;
  /// The scene to load.
  std::string sceneToGO;

  /// Asks for the transition from `sceneFrom` to `sceneToGO`; a refusal is the end of it.
  void TeleportToScene();
};

/// Makes `Teleport` placeable in scene files.
void registerTeleport(engine::Registry& reg);
