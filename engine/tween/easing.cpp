/*
 * Turns linear progress into eased progress and maps easings to and from their scene names.
 * `evaluate` settles both ends itself, then picks one formula per easing; the bounce curves share
 * `outBounce`, and the cubic, quartic and quintic in-out curves share `inOutPower`. Both name
 * lookups use one table indexed by the enumerator's value. Nothing here keeps state, so calls may
 * come in any order.
 */
#include "engine/tween/easing.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;  // overshoot of the back easings
constexpr float kBackInOut = kBack * 1.525f;

// The order must match `Ease`, since a name's position is its enumerator's value; the assertion
// below checks only the count, so two swapped names would still compile.
constexpr std::array<std::string_view, 28> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

// Four parabolas of equal steepness that meet at height 1. As n is d squared, the first reaches 1
// at t = 1 / 2.75; the second bottoms out at 0.75 when t = 1.5 / 2.75. Each comma expression
// shifts `t` to its arc's centre before squaring it.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// The in-out form of a power curve: `in` for the first half, mirrored for the second.
float inOutPower(float t, int power) {
  if (t < 0.5f) return std::pow(2 * t, static_cast<float>(power)) / 2;
  return 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

}  // namespace

float evaluate(Ease ease, float t) {
  // The ends are exact, so a finished tween lands on its end value whatever the curve.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
      return inOutPower(t, 3);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return inOutPower(t, 4);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
      return inOutPower(t, 5);
    case Ease::InExpo:
      // Tends to 2^-10, about 0.001, near the start; the early return above supplies the exact 0.
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      // Negative at first: t = 0.5 gives about -0.088, the pull back before the move.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack:
      if (t < 0.5f) return (2 * t) * (2 * t) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2;
      return ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce:
      return 1 - outBounce(1 - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      // Each half plays a whole bounce at half height: t = 0.25 gives (1 - outBounce(0.5)) / 2,
      // about 0.117.
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

// `ease` must be a declared enumerator, as its value indexes the table directly.
std::string_view easeName(Ease ease) { return kNames[static_cast<size_t>(ease)]; }

}  // namespace engine
