#pragma once

#include "engine/object/callback_list.h"
#include "game/interaction/interactive.h"

/// A door that swells when tapped and, two seconds later, opens: its callbacks run, the door
/// sounds and the bag panel closes.
class S1_DoorClick : public Interactive {
 public:
  /// Runs when the door opens.
  engine::CallbackList onopen;

  /// An empty-handed tap: scales the door to (2, 2, 2) over 2 seconds, then opens it.
  void EmptyClicked() override;
  /// Plays the thought sound.
  void playmucdoor();

 private:
  void open();
};

/// Makes `S1_DoorClick` placeable in scene files, with `playmucdoor` bindable.
void registerS1_DoorClick(engine::Registry& reg);
