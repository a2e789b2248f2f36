/*
 * Checks that a seed fixes the sequence, also when set after construction, and that drawn values
 * keep to their bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/random.h"

namespace {

TEST(Random, SameSeedRepeatsTheSequence) {
  engine::Random a(42), b(7);
  b.setSeed(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
  EXPECT_EQ(b.seed(), 42u);
}

TEST(Random, RangesStayInsideAndReachTheirEnds) {
  engine::Random r;
  bool lowSeen = false, highSeen = false;
  for (int i = 0; i < 5000; ++i) {
    // The integer range excludes its upper bound, so 2 is the highest result here, while the float
    // range below may return its upper bound.
    const int n = r.range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    lowSeen = lowSeen || n == 0;
    highSeen = highSeen || n == 2;
    const float f = r.range(-200.0f, 200.0f);
    ASSERT_GE(f, -200.0f);
    ASSERT_LE(f, 200.0f);
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
  EXPECT_TRUE(lowSeen && highSeen);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

}  // namespace
