#pragma once

#include <cstdint>

#include "engine/base/affine2.h"
#include "engine/base/vec.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent. World values compose
/// through every ancestor's position, rotation about z and scale (x and y scale the plane, z
/// scales depth); rotations about x and y are kept for content but do not move children.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
  }
  /// Euler angles in degrees.
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    changed();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
  }

  /// World position.
  Vec3 position() const;
  /// Moves the object so that its world position becomes `world`.
  void setPosition(Vec3 world);
  /// World rotation about z in degrees.
  float rotationZ() const;
  /// World scale, ignoring rotation (each axis multiplied through the ancestors).
  Vec3 lossyScale() const;

  /// The plane part of the local-to-world map (x, y through every ancestor's position, rotation
  /// about z and scale): what drawing and the 2D point query place things with.
  Affine2 worldMatrix() const;
  /// The plane part of the map from this object's space to its parent's.
  Affine2 localMatrix() const {
    return Affine2::trs({localPosition_.x, localPosition_.y}, localEuler_.z, {localScale_.x, localScale_.y});
  }
  /// Counts changes to any transform of any object; caches of world placements compare it (with
  /// the engine's order version, which covers reparenting) to know when to recompute.
  static uint64_t changeCount() { return changes_; }
  /// The value `changeCount` had right after this transform's own last change (0 if never
  /// changed): a cache made at count N is stale for this object when this, or its parent's, is
  /// above N.
  uint64_t changedAt() const { return changedAt_; }

  /// Maps a point from this object's local space to world space.
  Vec3 transformPoint(Vec3 local) const;
  /// Maps a world point into this object's local space.
  Vec3 inverseTransformPoint(Vec3 world) const;

 private:
  const Transform* parentTransform() const;
  // Counts the change and marks the object changed for the user-interface layer.
  void changed();

  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  uint64_t changedAt_ = 0;
  // Main-thread only, like every transform change; a plain counter never needs resetting.
  static inline uint64_t changes_ = 0;
};

}  // namespace engine
