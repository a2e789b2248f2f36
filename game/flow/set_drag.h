#pragma once

#include "engine/object/component.h"
#include "engine/reflect/registry.h"

/// The control whose callback opens the settings panel.
class SetDrag : public engine::Component {
 public:
  /// Opens the settings panel through the settings manager of the scene.
  void setdrag();
};

/// Makes `SetDrag` placeable in scene files, with `setdrag` bindable.
void registerSetDrag(engine::Registry& reg);
