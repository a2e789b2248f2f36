#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/affine2.h"
#include "engine/base/math.h"

namespace engine {

class BoxCollider2D;
class Engine;
class SpriteRenderer;

/// The engine's two-dimensional physics: point queries over the box colliders of the loaded
/// scenes.
class Physics2D {
 public:
  /// The physics of `engine`'s loaded scenes (the engine owns one).
  explicit Physics2D(Engine& engine) : engine_(engine) {}

  /// The enabled collider on an active object whose box contains `world` (edges included), or
  /// null. Of several, the one drawn on top: the highest sorting order of its object's sprite
  /// renderer (no enabled renderer counts as 0), then the latest in hierarchy order.
  BoxCollider2D* overlapPoint(Vec2 world);

 private:
  // Hot data of one collider, scanned by every query: its world bounding box.
  struct Bounds {
    float minX, minY, maxX, maxY;
  };
  // The rest, read only for colliders whose bounds contain the point.
  struct Shape {
    BoxCollider2D* collider;
    SpriteRenderer* renderer;
    Affine2 toLocal;
    Vec2 offset, half;
    bool axisAligned;  // the bounds are the box itself
  };

  void refresh();

  Engine& engine_;
  // World boxes are computed once and reused until something could have moved them: the
  // hierarchy or a transform changed, or a new frame began (collider fields are plain members
  // that code may change without telling anyone). Recomputing per query would walk every
  // collider's ancestors, far over the budget for a tap.
  struct Found {
    BoxCollider2D* collider;
    SpriteRenderer* renderer;
  };
  std::vector<Found> colliders_;
  std::vector<Bounds> bounds_;
  std::vector<Shape> shapes_;
  uint64_t orderVersion_ = UINT64_MAX;
  uint64_t transformChanges_ = UINT64_MAX;
  uint64_t frame_ = UINT64_MAX;
};

}  // namespace engine
