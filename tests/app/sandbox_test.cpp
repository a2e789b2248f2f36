#include <gtest/gtest.h>

#include "support/headless_screenshot.h"

namespace {

using Rgb = test::HeadlessScreenshot::Rgb;

// The sandbox content run headless in-process: the button is tapped, the tween runs out, and
// the frame is saved; the picture shows the background, the moved sun and the label.
TEST(Sandbox, TheScreenshotShowsTheBackgroundTheMovedSunAndTheLabel) {
  const test::HeadlessScreenshot frame(std::filesystem::path(CONTENT_DIR) / "sandbox", "en",
                                       "frames 2\ntap-object Sandbox/Canvas/MoveButton\nwait 1\n");
  ASSERT_TRUE(frame.image);
  ASSERT_EQ(frame.image->width, 960);
  ASSERT_EQ(frame.image->height, 540);
  auto at = [&frame](int x, int y) { return frame.at(x, y); };
  const Rgb background{0x20, 0x30, 0x40};
  // The camera shows 100 pixels per world unit: world (x, y) is pixel (480 + 100x, 270 - 100y).
  EXPECT_EQ(at(5, 5), background);
  EXPECT_EQ(at(955, 535), background);
  EXPECT_EQ(at(580, 190), (Rgb{255, 160, 40})) << "the sun's centre, moved from world (-2, 0.8) to (1, 0.8)";
  EXPECT_EQ(at(280, 190), background) << "where the sun started";
  EXPECT_EQ(at(365, 445), (Rgb{0x3A, 0x7B, 0xD5})) << "the button's corner";
  // The label's rectangle (world y -1.2..0, pixels 270..390) is partly covered by light glyphs.
  int lit = 0;
  for (int y = 270; y < 390; ++y)
    for (int x = 80; x < 880; ++x)
      if (at(x, y)[0] > 0x80) ++lit;
  EXPECT_GT(lit, 2000);
  EXPECT_LT(lit, 800 * 120 / 2);
}

}  // namespace
