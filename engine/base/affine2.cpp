/*
 * Rotates the scaled x and y axes separately; the results become the matrix columns, so scale acts
 * before rotation.
 */
#include "engine/base/affine2.h"

#include "engine/base/math.h"

namespace engine {

Affine2 Affine2::turned(Vec2 translation, float degrees, Vec2 scale) {
  const Vec2 x = rotateDegrees({scale.x, 0}, degrees);
  const Vec2 y = rotateDegrees({0, scale.y}, degrees);
  return {x.x, x.y, y.x, y.y, translation.x, translation.y};
}

}  // namespace engine
