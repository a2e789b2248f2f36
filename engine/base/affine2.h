#pragma once

#include "engine/base/vec.h"

namespace engine {

/// A 2D affine map p' = (a·x + c·y + tx, b·x + d·y + ty): an object's placement in the plane
/// (position, rotation about z, scale) composed through its ancestors.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Translation, then rotation by `degrees` counter-clockwise, then scale, applied right to left.
  static Affine2 trs(Vec2 translation, float degrees, Vec2 scale) {
    // Most objects are not turned; skipping the sine and cosine halves the cost of placing them.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    return turned(translation, degrees, scale);
  }

  /// Maps a point.
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// Maps a direction (no translation).
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  /// This map after `inner`: (this ∘ inner)(p) = this(inner(p)).
  Affine2 operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  /// Area scale of the map; zero when it flattens the plane (a zero scale).
  float determinant() const { return a * d - b * c; }

  /// The inverse map; only for a map whose determinant is not zero (no zero scale).
  Affine2 inverse() const {
    const float k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }

 private:
  // `trs` for a turn other than zero: out of line, with the sine and cosine it needs.
  static Affine2 turned(Vec2 translation, float degrees, Vec2 scale);
};

}  // namespace engine
