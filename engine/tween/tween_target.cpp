/*
 * Defines the accessors through which tweens read and write a scene object's transform as plain
 * float lanes. Where only one component is tweened, the write fetches the current vector, changes
 * that component and stores the whole, so tweens of different axes can run side by side.
 */
#include "engine/tween/tween_target.h"

#include "engine/object/game_object.h"

namespace engine::transform_access {
namespace {

// The cast is unchecked, so the target must be a GameObject; the manager's transform functions
// ensure this by their parameter type.
Transform& of(Object& o) { return static_cast<GameObject&>(o).transform(); }

Vec3 worldPosition(GameObject& o) { return o.transform().position(); }
void setWorldPosition(GameObject& o, Vec3 v) { o.transform().setPosition(v); }
float worldX(GameObject& o) { return o.transform().position().x; }
void setWorldX(GameObject& o, float x) {
  // Read afresh at each write: keeping an older copy would undo what others did to y and z.
  Vec3 p = o.transform().position();
  p.x = x;
  o.transform().setPosition(p);
}
Vec3 localPositionOf(GameObject& o) { return o.transform().localPosition(); }
void setLocalPositionOf(GameObject& o, Vec3 v) { o.transform().setLocalPosition(v); }
Vec3 localScaleOf(GameObject& o) { return o.transform().localScale(); }
void setLocalScaleOf(GameObject& o, Vec3 v) { o.transform().setLocalScale(v); }
float rotationZOf(GameObject& o) { return o.transform().localEulerAngles().z; }
void setRotationZOf(GameObject& o, float z) {
  Vec3 e = o.transform().localEulerAngles();
  e.z = z;
  o.transform().setLocalEulerAngles(e);
}
Vec3 eulerOf(GameObject& o) { return o.transform().localEulerAngles(); }
void setEulerOf(GameObject& o, Vec3 v) { o.transform().setLocalEulerAngles(v); }

// The axis is a template argument because the lambdas must capture nothing to become plain
// function pointers.
template <int Axis>
constexpr TweenAccessor axis() {
  return {[](Object& o, float* out) {
            const Vec3 p = of(o).localPosition();
            out[0] = Axis == 0 ? p.x : Axis == 1 ? p.y : p.z;
          },
          [](Object& o, const float* in) {
            // The conditional below yields the chosen member itself, not a copy, so it can be
            // assigned to.
            Vec3 p = of(o).localPosition();
            (Axis == 0 ? p.x : Axis == 1 ? p.y : p.z) = in[0];
            of(o).setLocalPosition(p);
          },
          1};
}

}  // namespace

const TweenAccessor position = accessorOf<&worldPosition, &setWorldPosition, GameObject>();
const TweenAccessor positionX = accessorOf<&worldX, &setWorldX, GameObject>();
const TweenAccessor localPosition = accessorOf<&localPositionOf, &setLocalPositionOf, GameObject>();
// Indexed by the manager's Axis enum, hence the order x, y, z.
const TweenAccessor localAxis[3] = {axis<0>(), axis<1>(), axis<2>()};
const TweenAccessor localScale = accessorOf<&localScaleOf, &setLocalScaleOf, GameObject>();
const TweenAccessor rotationZ = accessorOf<&rotationZOf, &setRotationZOf, GameObject>();
// Used by shakeRotation, which needs all three lanes.
const TweenAccessor localEulerAngles = accessorOf<&eulerOf, &setEulerOf, GameObject>();

}  // namespace engine::transform_access
