#include <gtest/gtest.h>

#include "support/headless_screenshot.h"

namespace {

using Rgb = test::HeadlessScreenshot::Rgb;

// The dialog fixture in Chinese, headless: the third line of the study's script (a key line with
// a comma, a line feed and the keyword 钥匙) is typed out to its end and the frame saved. The
// picture shows the panel, the second portrait, three lines of text (the long first line wrapped
// at the label's width) and the keyword in orange.
TEST(DialogScreenshot, ShowsTheWrappedTypedChineseLineWithItsKeywordInOrange) {
  const test::HeadlessScreenshot frame(std::filesystem::path(TEST_FIXTURES) / "dialog", "zh-Hans",
                                       "frames 2\ntap-object Menu/Canvas/NewGame\nuntil-scene Study\nkey space\n"
                                       "frames 1\nkey space\nwait 4\n");
  ASSERT_TRUE(frame.image);
  ASSERT_EQ(frame.image->width, 960);
  ASSERT_EQ(frame.image->height, 540);
  auto at = [&frame](int x, int y) { return frame.at(x, y); };
  // Light glyph pixels in a band of the label (x 215..915), and orange ones.
  auto count = [&at](int top, int bottom, bool orange) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 215; x < 915; ++x) {
        const Rgb c = at(x, y);
        n += orange ? (c[0] > 200 && c[1] > 110 && c[1] < 200 && c[2] < 80) : (c[0] > 180 && c[1] > 180 && c[2] > 180);
      }
    return n;
  };
  const Rgb panel = at(920, 190);
  EXPECT_LT(panel[0], 40);
  EXPECT_GT(panel[2], panel[0]) << "the panel's dark blue-grey";
  const Rgb portrait = at(120, 105);
  EXPECT_GT(portrait[2], 200);
  EXPECT_LT(portrait[0], 80) << "the second speaker's blue portrait";
  EXPECT_GT(count(28, 62, false), 500) << "the first line";
  EXPECT_GT(count(72, 106, false), 500) << "the first line's wrapped rest";
  EXPECT_GT(count(116, 150, false), 300) << "the line after the line feed";
  EXPECT_EQ(count(160, 198, false), 0) << "nothing below the three lines";
  EXPECT_GT(count(28, 62, true), 150) << "the keyword in orange";
  EXPECT_EQ(count(72, 150, true), 0) << "only the keyword is orange";
}

}  // namespace
