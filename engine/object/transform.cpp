/*
 * Derives world values by recursing through the parent transforms without caching, so a call costs
 * as much as the object is deep. A point is scaled, then turned about z, then moved, and the
 * inverse undoes these steps in reverse. Changes end in changed(), whose stamps let caches notice
 * the move.
 */
#include "engine/object/transform.h"

#include "engine/base/math.h"
#include "engine/object/game_object.h"

namespace engine {

// Stamps start at 1, which keeps 0 for "never changed". Descendants are not stamped, so their
// caches must check the ancestors too.
void Transform::changed() {
  changedAt_ = ++changes_;
  owner_.markChanged();
}

const Transform* Transform::parentTransform() const {
  const GameObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

// With position 10 and scale 2, unrotated and without a parent, local x 3 becomes 16.
Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  const Vec2 r = rotateDegrees({p.x, p.y}, localEuler_.z);
  p = Vec3{r.x, r.y, p.z} + localPosition_;
  const Transform* parent = parentTransform();
  return parent ? parent->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Transform* parent = parentTransform();
  Vec3 p = (parent ? parent->inverseTransformPoint(world) : world) - localPosition_;
  const Vec2 r = rotateDegrees({p.x, p.y}, -localEuler_.z);
  // A zero scale cannot be undone; that axis gives 0 instead of infinity or NaN.
  auto divide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {divide(r.x, localScale_.x), divide(r.y, localScale_.y), divide(p.z, localScale_.z)};
}

Affine2 Transform::worldMatrix() const {
  const Transform* parent = parentTransform();
  return parent ? parent->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  const Transform* parent = parentTransform();
  return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* parent = parentTransform();
  localPosition_ = parent ? parent->inverseTransformPoint(world) : world;
  changed();
}

// The sum is not wrapped: 270 under a parent at 180 gives 450.
float Transform::rotationZ() const {
  const Transform* parent = parentTransform();
  return localEuler_.z + (parent ? parent->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  const Transform* parent = parentTransform();
  if (!parent) return localScale_;
  const Vec3 p = parent->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

}  // namespace engine
