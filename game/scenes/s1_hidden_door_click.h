#pragma once

#include "engine/object/ref.h"
#include "game/interaction/interactive.h"

/// A door that will not open: each tap sounds it and shows what the player thinks of it.
class S1_HiddenDoorClick : public Interactive {
 public:
  /// Shown when the door is tapped.
  engine::Ref<engine::GameObject> diahidden;

  /// An empty-handed tap: the locked sound, then `diahidden` shown.
  void EmptyClicked() override;

 protected:
  void awake() override;
};

/// Makes `S1_HiddenDoorClick` placeable in scene files.
void registerS1_HiddenDoorClick(engine::Registry& reg);
