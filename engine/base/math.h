#pragma once

#include <cmath>

#include "engine/base/vec.h"

namespace engine {

/// Rotates (x, y) by `degrees` counter-clockwise about the origin.
inline Vec2 rotateDegrees(Vec2 v, float degrees) {
  const float rad = degrees * 3.14159265358979323846f / 180.0f;
  // No turn is the common case, and cos(0) and sin(0) are exactly 1 and 0: the result is the same.
  const float c = degrees == 0 ? 1.0f : std::cos(rad), s = degrees == 0 ? 0.0f : std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
