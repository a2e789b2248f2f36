#pragma once

#include <cstdint>

namespace engine {

class Engine;

/// The engine's seeded random generator (xoshiro256**): shakes and random effects draw from it,
/// so a run with the same seed and input repeats exactly. Tests and the runner's --seed set it.
class Random {
 public:
  /// The engine's seeded generator, for code that reaches it without including the engine.
  static Random& of(Engine& engine);

  /// Seed of a generator nobody seeded: headless runs are reproducible by default.
  static constexpr uint64_t kDefaultSeed = 0x5eedULL;

  explicit Random(uint64_t seed = kDefaultSeed) { setSeed(seed); }

  /// Restarts the sequence of numbers from `seed`.
  void setSeed(uint64_t seed);
  /// The seed last set.
  uint64_t seed() const { return seed_; }

  /// 64 random bits.
  uint64_t next();
  /// A number in [0, 1).
  float value();
  /// A number in [lo, hi], both ends reachable.
  float range(float lo, float hi);
  /// An integer in [lo, hiExclusive); `lo` when the range is empty.
  int range(int lo, int hiExclusive);

 private:
  uint64_t seed_ = 0;
  uint64_t state_[4] = {};
};

}  // namespace engine
