#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "app/runner.h"
#include "engine/base/log.h"
#include "engine/render/png_reader.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Rgb = std::array<int, 3>;

struct Printed {
  std::vector<std::string> lines;
  void line(std::string_view text) { lines.emplace_back(text); }
};

// The sandbox content run headless in-process: the button is tapped, the tween runs out, and
// the frame is saved; the picture shows the background, the moved sun and the label.
TEST(Sandbox, TheScreenshotShowsTheBackgroundTheMovedSunAndTheLabel) {
  test::TempFolder work;
  const fs::path script = work.path() / "shot.script";
  const fs::path shot = work.path() / "sandbox.png";
  std::ofstream(script) << "frames 2\ntap-object Sandbox/Canvas/MoveButton\nwait 1\nscreenshot " << shot.string()
                        << "\n";
  runner::Options options;
  options.headless = true;
  options.contentDir = fs::path(CONTENT_DIR) / "sandbox";
  options.dataDir = work.path() / "data";
  options.language = "en";
  options.script = script.string();
  engine::log::Capture log;
  Printed printed;
  ASSERT_EQ(runner::run(options, runner::Output::bind<&Printed::line>(&printed), log), 0) << log.text();

  std::string error;
  std::shared_ptr<engine::Image> image = engine::readPng(shot, error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, 960);
  ASSERT_EQ(image->height, 540);
  auto at = [&image](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * image->width + x) * 4;
    return Rgb{image->pixels[i], image->pixels[i + 1], image->pixels[i + 2]};
  };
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
