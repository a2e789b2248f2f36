/*
 * Computes a shake's offset from its seed, loop and progress, easing between two neighbouring
 * waypoints. The waypoints of the current swing are cached, and the random walk is repeated only
 * when the loop or swing changes.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/tween/easing.h"

namespace engine {

void ShakeState::setUp(const ShakeSettings& s) {
  strength = s.strength;
  // A vibrato of 10 over 0.5 seconds gives 5 swings. At least two are needed, since the last one
  // returns to zero and a single swing would never leave it.
  swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
  randomness = std::clamp(s.randomness, 0.0f, 180.0f);
  fadeOut = s.fadeOut;
  mode = s.mode;
  // No real loop or swing is -1, so the next offset computes its waypoints afresh.
  cachedLoop_ = -1;
  cachedSwing_ = -1;
}

void ShakeState::computeSwing(int64_t loop, int swing) {
  // Walks the waypoints of this loop from the first up to the swing's end. A swing is a few
  // dozen at most, and the walk only runs when the swing changes.
  Random rng(seed ^ (static_cast<uint64_t>(loop) * 0x9e3779b97f4a7c15ULL));
  float angle = rng.range(0.0f, 360.0f);
  Vec3 previous{};
  Vec3 current{};
  for (int k = 1; k <= swing + 1; ++k) {
    if (k > 1) {
      const float turn = mode == ShakeMode::Full ? rng.range(-randomness, randomness)
                                                 : (k % 2 ? 1.0f : -1.0f) * rng.range(0.0f, randomness / 2);
      angle += 180.0f + turn;
    }
    previous = current;
    // The last waypoint is zero, which closes the path.
    if (k >= swings) {
      current = {};
      continue;
    }
    // With 10 swings the first waypoint keeps 0.9 of the strength and the ninth 0.1.
    const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(swings) : 1.0f;
    const float rad = angle * 3.14159265358979323846f / 180.0f;
    current = {strength.x * std::cos(rad) * fade, strength.y * std::sin(rad) * fade,
               strength.z * rng.range(-1.0f, 1.0f) * fade};
  }
  from_ = previous;
  to_ = current;
  cachedLoop_ = loop;
  cachedSwing_ = swing;
}

Vec3 ShakeState::offset(int64_t loop, float progress) {
  const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings);
  // At progress 1 the scaled value equals the swing count; the cap keeps it in the last swing, at
  // its end.
  const int swing = std::min(swings - 1, static_cast<int>(scaled));
  if (loop != cachedLoop_ || swing != cachedSwing_) computeSwing(loop, swing);
  const float s = evaluate(Ease::InOutSine, scaled - static_cast<float>(swing));
  return s >= 1 ? to_ : from_ + (to_ - from_) * s;
}

}  // namespace engine
