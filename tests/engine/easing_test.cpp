/*
 * Checks each listed easing curve by its name, its two ends and its midpoint, then the overshoot
 * of OutBack and the refusal of unknown names. Name and enum value are converted in both
 * directions, so a curve missing from either mapping fails its row.
 */
#include <gtest/gtest.h>

#include "engine/tween/easing.h"

namespace {

using engine::Ease;

struct EaseCase {
  const char* name;
  Ease ease;
  float half;  // value at t = 0.5
  // Googletest finds this by argument-dependent lookup and prints the curve's name instead of the
  // raw bytes of the case.
  friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
};

class Easings : public testing::TestWithParam<EaseCase> {};

TEST_P(Easings, NamedCurveWithExactEnds) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(engine::easeFromName(c.name), c.ease);
  EXPECT_EQ(engine::easeName(c.ease), c.name);
  // The ends are compared exactly, so a tween finishes on its target without a rounding remainder;
  // only the midpoint gets a tolerance.
  EXPECT_EQ(engine::evaluate(c.ease, 0), 0);
  EXPECT_EQ(engine::evaluate(c.ease, 1), 1);
  EXPECT_NEAR(engine::evaluate(c.ease, 0.5f), c.half, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Easings,
    testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f}, EaseCase{"InSine", Ease::InSine, 0.29289f},
                    EaseCase{"OutSine", Ease::OutSine, 0.70711f}, EaseCase{"InOutSine", Ease::InOutSine, 0.5f},
                    EaseCase{"InQuad", Ease::InQuad, 0.25f}, EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
                    EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f}, EaseCase{"InCubic", Ease::InCubic, 0.125f},
                    EaseCase{"OutCubic", Ease::OutCubic, 0.875f}, EaseCase{"OutBack", Ease::OutBack, 1.0876975f},
                    EaseCase{"InBack", Ease::InBack, -0.0876975f}, EaseCase{"OutBounce", Ease::OutBounce, 0.765625f}));

TEST(Easing, OutBackOvershootsThenSettles) {
  float highest = 0;
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, engine::evaluate(Ease::OutBack, i / 100.0f));
  EXPECT_NEAR(highest, 1.1f, 0.01f);  // the 1.70158 overshoot peaks at 10 %
}

TEST(Easing, UnknownNameIsNothing) {
  // Matching is case-sensitive: "OutQuad" is a curve, "outquad" is not.
  EXPECT_FALSE(engine::easeFromName("outquad"));
  EXPECT_FALSE(engine::easeFromName(""));
}

}  // namespace
