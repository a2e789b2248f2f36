#pragma once

namespace engine {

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

}  // namespace engine
