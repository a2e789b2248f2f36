#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"

/// Owns the settings panel: keeps it active while the scene wakes, hides it before the first
/// frame, and shows it with a shake of its own object when asked.
class SetManager : public engine::Component {
 public:
  /// The settings manager that woke last; reads as none once it is destroyed.
  static inline engine::Ref<SetManager> instance;
  /// The settings panel.
  engine::Ref<engine::GameObject> setui;

  /// Shows the panel and shakes this object's position and rotation.
  void setStart();

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Tween positionShake;
  engine::Tween rotationShake;
};

/// Makes `SetManager` placeable in scene files, with `setStart` bindable.
void registerSetManager(engine::Registry& reg);
