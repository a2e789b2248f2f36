#pragma once

#include "engine/base/math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent. World values compose
/// through every ancestor's position, rotation about z and scale (x and y scale the plane, z
/// scales depth); rotations about x and y are kept for content but do not move children.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  /// Euler angles in degrees.
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  /// World position.
  Vec3 position() const;
  /// Moves the object so that its world position becomes `world`.
  void setPosition(Vec3 world);
  /// World rotation about z in degrees.
  float rotationZ() const;
  /// World scale, ignoring rotation (each axis multiplied through the ancestors).
  Vec3 lossyScale() const;

  /// Maps a point from this object's local space to world space.
  Vec3 transformPoint(Vec3 local) const;
  /// Maps a world point into this object's local space.
  Vec3 inverseTransformPoint(Vec3 world) const;

 private:
  const Transform* parentTransform() const;

  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
