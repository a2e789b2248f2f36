#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"

namespace engine {

class Registry;

/// Moves its object by `by` (local units) over `duration` seconds each time its `Play`
/// operation is called, with the default easing: the way a scene binding (a button's click list)
/// animates something without game code. A `Play` while a move runs stops that move where it
/// stands and moves on from there.
class MoveTween : public Component {
 public:
  /// The move, added to the local position it starts from.
  Vec3 by{1, 0, 0};
  /// Seconds of game time.
  float duration = 0.5f;

  /// Starts the move from where the object stands now.
  void Play();
};

/// Registers `MoveTween` with its fields and the operation `Play`.
void registerMoveTween(Registry& registry);

}  // namespace engine
