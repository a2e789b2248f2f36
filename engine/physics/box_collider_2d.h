#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"

namespace engine {

class Registry;

/// A rectangle that the point query finds: `size` centred on `offset`, both in the object's
/// local units, so it moves, turns and scales with the object. Changes to offset and size are
/// seen by queries from the next frame step on.
class BoxCollider2D : public Component {
 public:
  /// Centre of the box in local units.
  Vec2 offset;
  /// Width and height in local units.
  Vec2 size{1, 1};
};

/// Registers `BoxCollider2D` and its scene fields (`enabled` is every component's).
void registerBoxCollider2D(Registry& registry);

}  // namespace engine
