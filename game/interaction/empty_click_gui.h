#pragma once

#include "engine/object/callback_list.h"
#include "game/interaction/interactive.h"

/// An interactive object whose empty-handed tap runs a list of scene-bound actions, done or not.
class EmptyClickGUI : public Interactive {
 public:
  /// Runs on every empty-handed tap.
  engine::CallbackList onfinish;

  /// Runs `onfinish`; writes no line.
  void EmptyClicked() override;
};

/// Makes `EmptyClickGUI` placeable in scene files.
void registerEmptyClickGUI(engine::Registry& reg);
