#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/reflect/registry.h"

/// A ghost that glides to its place when called.
class S1_034ghost : public engine::Component {
 public:
  /// Runs as the glide starts.
  engine::CallbackList onfinish;

  /// Moves the object's local position to (0, 0, 0) over 1 second (quad in-out) and runs
  /// `onfinish` at once, as the move starts.
  void pressghost();
};

/// Makes `S1_034ghost` placeable in scene files, with `pressghost` bindable.
void registerS1_034ghost(engine::Registry& reg);
