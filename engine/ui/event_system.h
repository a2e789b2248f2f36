#pragma once

#include "engine/object/component.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// While one is enabled on an active object, the user-interface layer delivers pointer events
/// and answers the pointer-over test; without one the layer only draws.
class EventSystem : public Component {
 protected:
  void onEnable() override;
  void onDisable() override;
};

/// Registers `EventSystem` for scene files.
void registerEventSystem(Registry& registry);

}  // namespace engine::ui
