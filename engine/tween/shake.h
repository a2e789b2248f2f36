#pragma once

#include <cstdint>

#include "engine/base/vec.h"

namespace engine {

/// How a shake picks the direction of each next swing.
enum class ShakeMode : unsigned char {
  /// Each swing turns about half a circle from the last, off by up to ± randomness degrees.
  Full,
  /// Swings alternate more evenly: the turn is off by at most half the randomness, to
  /// alternating sides.
  Harmonic,
};

/// What a position or rotation shake does.
struct ShakeSettings {
  /// Seconds the shake lasts (one loop).
  float duration = 1;
  /// Largest offset on each axis (units for positions, degrees for rotations).
  Vec3 strength{1, 1, 1};
  /// Swings per second.
  int vibrato = 10;
  /// Degrees by which a swing's direction may stray (0 to 180).
  float randomness = 90;
  /// Moves in whole units away from the origin (the origin itself need not be whole).
  bool snapping = false;
  /// Swings shrink towards the end.
  bool fadeOut = true;
  ShakeMode mode = ShakeMode::Full;
};

/// The moving part of a running shake. The offset is a path through random waypoints, one per
/// swing, starting and ending at zero offset, so a shake ends exactly where it started.
/// Waypoints come from a per-loop seed (drawn from the engine's generator when the shake first
/// plays), so any moment of the shake can be computed again, forwards or backwards.
struct ShakeState {
  Vec3 strength;
  int swings = 2;
  float randomness = 90;
  bool fadeOut = true;
  ShakeMode mode = ShakeMode::Full;
  uint64_t seed = 0;

  /// Takes the settings' shape; `seed` is set when the shake first plays.
  void setUp(const ShakeSettings& settings);
  /// Offset from the origin at `progress` (0 to 1) through loop `loop`.
  Vec3 offset(int64_t loop, float progress);

 private:
  void computeSwing(int64_t loop, int swing);

  int64_t cachedLoop_ = -1;
  int cachedSwing_ = -1;
  Vec3 from_{}, to_{};
};

}  // namespace engine
