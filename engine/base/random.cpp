#include "engine/base/random.h"

namespace engine {
namespace {

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Spreads one seed over the four state words; splitmix64 never yields an all-zero state.
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::setSeed(uint64_t seed) {
  seed_ = seed;
  for (uint64_t& word : state_) word = splitmix(seed);
}

uint64_t Random::next() {
  const uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

float Random::value() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

float Random::range(float lo, float hi) {
  // 24 bits over 2^24 - 1 steps, so both ends occur.
  const float unit = static_cast<float>(next() >> 40) * (1.0f / 16777215.0f);
  return lo + (hi - lo) * unit;
}

int Random::range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
  // Rejects the top sliver of values so every result is equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t x = next();
  while (x >= limit) x = next();
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(x % span));
}

}  // namespace engine
