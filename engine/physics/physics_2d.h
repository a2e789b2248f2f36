#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/affine2.h"
#include "engine/base/vec.h"

namespace engine {

class BoxCollider2D;
class Engine;
class GameObject;
class SpriteRenderer;

/// The engine's two-dimensional physics: point queries over the box colliders of the loaded
/// scenes.
class Physics2D {
 public:
  /// The engine's point queries, for code that reaches them without including the engine.
  static Physics2D& of(Engine& engine);

  /// The physics of `engine`'s loaded scenes (the engine owns one).
  explicit Physics2D(Engine& engine) : engine_(engine) {}

  /// The enabled collider on an active object whose box contains `world` (edges included), or
  /// null. Of several, the one whose picture is drawn on top, so a tap hits what the player sees.
  ///
  /// A collider's pictures are the enabled sprite renderers on its own object and on the active
  /// objects below it, down to (not into) objects that have colliders of their own: a door whose
  /// picture sits on a child is judged by that child's picture, and a handle with its own
  /// collider keeps its picture to itself. Of a collider's pictures, the one drawn last decides:
  /// highest sorting order, then latest in hierarchy order, as the renderer draws them. A
  /// collider without an enabled picture counts as sorting order 0 at its own place in the
  /// hierarchy. Between two colliders the one whose deciding picture is drawn later wins; two
  /// colliders that share their pictures go to the later one.
  BoxCollider2D* overlapPoint(Vec2 world);

 private:
  // Hot data of one collider, scanned by every query: its world bounding box.
  struct Bounds {
    float minX, minY, maxX, maxY;
  };
  // The rest, read only for colliders whose bounds contain the point, and when remade.
  struct Shape {
    BoxCollider2D* collider;
    int pictures;  // index into `pictureGroups_`: the colliders of one object share their pictures
    int place;     // the collider's place in hierarchy order, among all components
    Affine2 toLocal;
    Vec2 offset, half;
    Vec2 size;         // the collider's size the bounds were made from
    bool axisAligned;  // the bounds are the box itself
  };
  // What `refresh` reads of every collider to tell whether its bounds are stale, packed apart so
  // that the pass after a move touches little more than each object's change stamp.
  struct Watch {
    const GameObject* object;
    const GameObject* parent;  // fixed until the hierarchy changes, which collects everything again
    uint64_t placedAt;         // Transform::changeCount() when the bounds were made
  };

  // A sprite renderer that counts for the colliders of one object, and its place in hierarchy
  // order among all components (what breaks ties of sorting order, as in drawing).
  struct Picture {
    SpriteRenderer* renderer;
    int group;
    int place;
  };
  // Which of two candidates is drawn later: sorting order, then hierarchy place.
  struct DrawnAt {
    int order, place;
  };

  void refresh();
  void collect();
  void place(size_t index, const Affine2& world);
  DrawnAt drawnAt(const Shape& shape) const;

  Engine& engine_;
  // World boxes are kept from query to query and remade one by one, only for colliders that
  // could have moved: one of the transforms from the object up to its root changed since the
  // box was made (each transform remembers when it last changed), or the collider's offset or
  // size differ from what the box was made from (plain members that code may change without
  // telling anyone; compared at the first query of each frame step). A change to the
  // hierarchy or to activation collects the colliders again and remakes every box. Remaking all
  // of them after any move would walk every collider's ancestors, far over the budget for a tap.
  std::vector<Bounds> bounds_;
  std::vector<Shape> shapes_;
  std::vector<Watch> watches_;
  // Every collider's pictures, grouped: group g is pictures_[pictureGroups_[g] .. pictureGroups_[g + 1]).
  std::vector<Picture> pictures_;
  std::vector<int> pictureGroups_;
  // The objects from a root down to the one being collected, each with its picture group (-1:
  // none), kept to reuse its memory.
  std::vector<std::pair<const GameObject*, int>> path_;
  uint64_t orderVersion_ = UINT64_MAX;
  uint64_t transformChanges_ = UINT64_MAX;
  uint64_t frame_ = UINT64_MAX;
};

}  // namespace engine
