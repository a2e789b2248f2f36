#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/object/object.h"

namespace engine {

/// How a tween reads and writes one value of its target: `size` floats (1 for a number, 2 for a
/// Vec2, 3 for a Vec3, 4 for a Color). The target is resolved through its checked handle before
/// every call, so the functions always see a live object of the type they were made for.
struct TweenAccessor {
  void (*read)(Object& target, float* out) = nullptr;  // null: the start value must be given
  void (*write)(Object& target, const float* in) = nullptr;
  unsigned char size = 0;
};

/// Packing of the value types a tween can move into its float lanes.
template <typename V>
struct TweenValue;

template <>
struct TweenValue<float> {
  static constexpr unsigned char kSize = 1;
  static void pack(float v, float* out) { out[0] = v; }
  static float unpack(const float* in) { return in[0]; }
};

template <>
struct TweenValue<Vec2> {
  static constexpr unsigned char kSize = 2;
  static void pack(Vec2 v, float* out) { out[0] = v.x, out[1] = v.y; }
  static Vec2 unpack(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenValue<Vec3> {
  static constexpr unsigned char kSize = 3;
  static void pack(Vec3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
  static Vec3 unpack(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenValue<Color> {
  static constexpr unsigned char kSize = 4;
  static void pack(Color v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
  static Color unpack(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

/// The value type a getter of a T returns (a member function or a function taking T&).
template <auto Get, typename T>
using GetterValue = std::remove_cvref_t<std::invoke_result_t<decltype(Get), T&>>;

namespace detail {
template <typename F>
struct SetterTraits;
template <typename C, typename V>
struct SetterTraits<void (C::*)(V)> {
  using Value = std::remove_cvref_t<V>;
};
template <typename C, typename V>
struct SetterTraits<void (C::*)(V) noexcept> {
  using Value = std::remove_cvref_t<V>;
};
template <typename C, typename V>
struct SetterTraits<void (*)(C&, V)> {
  using Value = std::remove_cvref_t<V>;
};
template <typename C, typename V>
struct SetterTraits<void (*)(C&, V) noexcept> {
  using Value = std::remove_cvref_t<V>;
};
}  // namespace detail

/// The value type a setter of a T takes.
template <auto Set>
using SetterValue = typename detail::SetterTraits<decltype(Set)>::Value;

/// An accessor over a getter and a setter of a T: member functions (`&Image::color`,
/// `&Image::setColor`) or free functions taking `T&`. This is how a component type that the
/// tween core does not know exposes a value for tweening.
template <auto Get, auto Set, typename T>
constexpr TweenAccessor accessorOf() {
  static_assert(std::is_base_of_v<Object, T>, "tween targets are checked objects");
  using V = GetterValue<Get, T>;
  static_assert(std::is_same_v<V, SetterValue<Set>>, "getter and setter disagree on the value type");
  return {[](Object& o, float* out) { TweenValue<V>::pack(std::invoke(Get, static_cast<T&>(o)), out); },
          [](Object& o, const float* in) { std::invoke(Set, static_cast<T&>(o), TweenValue<V>::unpack(in)); },
          TweenValue<V>::kSize};
}

/// A write-only accessor over a setter of a T (the start value is given, not read).
template <auto Set, typename T>
constexpr TweenAccessor setterOf() {
  static_assert(std::is_base_of_v<Object, T>, "tween targets are checked objects");
  using V = SetterValue<Set>;
  return {nullptr, [](Object& o, const float* in) { std::invoke(Set, static_cast<T&>(o), TweenValue<V>::unpack(in)); },
          TweenValue<V>::kSize};
}

/// Ready accessors for the transform of a scene object (the target is the `GameObject`).
namespace transform_access {
/// World position (Vec3).
extern const TweenAccessor position;
/// World X alone (float).
extern const TweenAccessor positionX;
/// Local position (Vec3).
extern const TweenAccessor localPosition;
/// One axis of the local position (float): index 0, 1 or 2.
extern const TweenAccessor localAxis[3];
/// Local scale (Vec3).
extern const TweenAccessor localScale;
/// Local rotation about z in degrees (float).
extern const TweenAccessor rotationZ;
/// Local Euler angles in degrees (Vec3), what rotation shakes move.
extern const TweenAccessor localEulerAngles;
}  // namespace transform_access

}  // namespace engine
