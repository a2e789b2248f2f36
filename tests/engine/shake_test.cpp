/*
 * Runs position and rotation shakes and checks their bounds, their exact return to the start,
 * their dependence on the random seed and their behaviour when looped. The shared helper places
 * the object at an origin, starts one shake and collects the value after each frame. The
 * parameterised test then judges that path against the strength in the settings. Random numbers
 * come from the engine in the world, so a seed has to be set before the shake is started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/tween_world.h"

namespace {

using engine::ShakeMode;
using engine::ShakeSettings;
using engine::Vec3;
using test::TweenWorld;

struct ShakeCase {
  const char* name;
  // Selects both the shake that is started and the value that is read back: Euler angles if true,
  // position if false.
  bool rotation;
  ShakeSettings settings;
  friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
};

Vec3 read(const TweenWorld& w, bool rotation) {
  const engine::Transform& t = w.object->transform();
  return rotation ? t.localEulerAngles() : t.localPosition();
}

// Runs a shake from `origin` and returns the value after every frame.
std::vector<Vec3> run(TweenWorld& w, const ShakeCase& c, Vec3 origin) {
  engine::Transform& t = w.object->transform();
  // The origin is written before the shake is created, since the offsets are measured from it.
  if (c.rotation) {
    t.setLocalEulerAngles(origin);
    w.tweens.shakeRotation(w.object, c.settings);
  } else {
    t.setLocalPosition(origin);
    w.tweens.shakePosition(w.object, c.settings);
  }
  std::vector<Vec3> path;
  // Rounds up to whole frames and adds two, so that the path's last entry is taken after the shake
  // has finished and been removed.
  const int frames = static_cast<int>(std::ceil(c.settings.duration / TweenWorld::kFrame)) + 2;
  for (int i = 0; i < frames; ++i) {
    w.frames(1);
    path.push_back(read(w, c.rotation));
  }
  return path;
}

class Shakes : public testing::TestWithParam<ShakeCase> {};

TEST_P(Shakes, EndExactlyWhereTheyBeganAfterMovingWithinTheirStrength) {
  TweenWorld w;
  const ShakeCase& c = GetParam();
  // These numbers are away from zero and exact in binary, so adding and subtracting a whole-unit
  // offset loses nothing and the snapping check can compare exactly.
  const Vec3 origin{3.25f, -1.5f, 0.5f};
  const std::vector<Vec3> path = run(w, c, origin);
  // Exact equality: the last write has to be the origin itself, even for a shake that does not
  // fade out.
  EXPECT_EQ(path.back(), origin);
  EXPECT_EQ(w.tweens.count(), 0u);
  // Without this a shake that never writes would pass the other checks.
  bool moved = false;
  for (const Vec3& p : path) {
    const Vec3 d = p - origin;
    moved = moved || !(p == origin);
    // Snapped offsets may round half a unit further out.
    const float slack = c.settings.snapping ? 0.5f : 1e-4f;
    EXPECT_LE(std::abs(d.x), c.settings.strength.x + slack);
    EXPECT_LE(std::abs(d.y), c.settings.strength.y + slack);
    EXPECT_LE(std::abs(d.z), c.settings.strength.z + slack);
    if (c.settings.snapping) {
      EXPECT_EQ(d.x, std::round(d.x));
    }
  }
  EXPECT_TRUE(moved);
}

// A strength of 0, as on z in several cases, also tests that an axis left out stays within
// rounding error of its origin.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shakes,
    testing::Values(
        // The settings panel: 2 s, 0.1 on every axis, vibrato 10, randomness 90, fading out.
        ShakeCase{"PanelPosition", false, {2, {0.1f, 0.1f, 0.1f}, 10, 90, false, true, ShakeMode::Full}},
        ShakeCase{"PanelRotation", true, {1, {3, 3, 3}, 10, 90, false, true, ShakeMode::Full}},
        ShakeCase{"NoFadeHarmonic", false, {0.5f, {1, 2, 0}, 20, 45, false, false, ShakeMode::Harmonic}},
        ShakeCase{"SnappedToWholeUnits", false, {1, {4, 4, 0}, 5, 90, true, true, ShakeMode::Full}},
        ShakeCase{"ShortAndSlow", true, {0.3f, {10, 0, 0}, 1, 180, false, true, ShakeMode::Full}}));

TEST(Shake, SameSeedSamePathOtherSeedOtherPath) {
  const ShakeCase c{"", false, {1, {1, 1, 0}, 10, 90, false, true, ShakeMode::Full}};
  // Each call gets a fresh world, so the seed is the only thing that differs between paths.
  auto pathWithSeed = [&c](uint64_t seed) {
    TweenWorld w;
    w.engine.random().setSeed(seed);
    return run(w, c, {});
  };
  const std::vector<Vec3> a = pathWithSeed(7);
  const std::vector<Vec3> b = pathWithSeed(7);
  const std::vector<Vec3> other = pathWithSeed(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
}

TEST(Shake, EndlessShakeStartsAfreshEachLoopAndStopsWhereItStands) {
  TweenWorld w;
  engine::Tween shake =
      w.tweens.shakeRotation(w.object, {1, {1, 1, 1}, 10, 90, false, true, ShakeMode::Full}).loops(-1);
  std::vector<Vec3> first, second;
  // Nine frames stop just short of the 1 s loop; the tenth lands on its end.
  for (int i = 0; i < 9; ++i) {
    w.frames(1);
    first.push_back(w.object->transform().localEulerAngles());
  }
  w.frames(1);
  EXPECT_EQ(w.object->transform().localEulerAngles().z, 0);  // a loop ends at the origin
  for (int i = 0; i < 9; ++i) {
    w.frames(1);
    second.push_back(w.object->transform().localEulerAngles());
  }
  // Differs because a new loop draws new random offsets and does not replay the first.
  EXPECT_NE(first, second);
  EXPECT_EQ(w.tweens.kill(w.object), 1);
  const Vec3 stopped = w.object->transform().localEulerAngles();
  w.frames(3);
  EXPECT_EQ(w.object->transform().localEulerAngles(), stopped);
  EXPECT_FALSE(shake.alive());
}

}  // namespace
