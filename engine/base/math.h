#pragma once

#include <cmath>

namespace engine {

/// Two-component vector: screen positions, sizes, 2D offsets.
struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

/// Three-component vector: positions, Euler angles in degrees, scales.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
};

/// Linear RGBA colour, each channel 0..1 (alpha may exceed 1; it draws as opaque).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

/// The colour with every channel held to 0..1: what one tint factor may contribute, so that a
/// factor above 1 (a fade aiming past opaque) never undoes another factor's transparency.
inline Color clamped(Color c) {
  auto unit = [](float v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : v; };
  return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

/// Rotates (x, y) by `degrees` counter-clockwise about the origin.
inline Vec2 rotateDegrees(Vec2 v, float degrees) {
  const float rad = degrees * 3.14159265358979323846f / 180.0f;
  // No turn is the common case, and cos(0) and sin(0) are exactly 1 and 0: the result is the same.
  const float c = degrees == 0 ? 1.0f : std::cos(rad), s = degrees == 0 ? 0.0f : std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
