#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SizeCase {
  const char* value;
  int width, height;  // 0 × 0: refused
};

class SizeOption : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeOption, IsWidthByHeightInWholePixels) {
  const SizeCase& c = GetParam();
  const char* argv[] = {"--size", c.value};
  runner::Options options;
  std::string error;
  const bool parsed = runner::parseCommandLine(2, argv, options, error);
  if (c.width == 0) {
    EXPECT_FALSE(parsed);
    EXPECT_EQ(error, std::string("--size: expected WIDTHxHEIGHT in pixels, each from 1 to 8192, got \"") + c.value + "\"");
    return;
  }
  ASSERT_TRUE(parsed) << error;
  ASSERT_TRUE(options.size);
  EXPECT_EQ(options.size->width, c.width);
  EXPECT_EQ(options.size->height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Table, SizeOption,
                         testing::Values(SizeCase{"1920x1080", 1920, 1080}, SizeCase{"180x390", 180, 390},
                                         SizeCase{"1x8192", 1, 8192}, SizeCase{"0x100", 0, 0},
                                         SizeCase{"100x8193", 0, 0}, SizeCase{"100", 0, 0}, SizeCase{"100x", 0, 0},
                                         SizeCase{"x100", 0, 0}, SizeCase{"-5x100", 0, 0}, SizeCase{"10.5x100", 0, 0},
                                         SizeCase{"100X100", 0, 0}, SizeCase{"100x100x1", 0, 0}));

TEST(SizeOption, WithoutItTheSizeIsLeftToTheGame) {
  const char* argv[] = {"--headless"};
  runner::Options options;
  std::string error;
  ASSERT_TRUE(runner::parseCommandLine(1, argv, options, error));
  EXPECT_FALSE(options.size);
  const char* missing[] = {"--size"};
  EXPECT_FALSE(runner::parseCommandLine(1, missing, options, error));
  EXPECT_EQ(error, "--size: expected a value");
}

}  // namespace
