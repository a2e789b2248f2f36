#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/base/log.h"
#include "engine/render/png_reader.h"
#include "support/temp_folder.h"

namespace test {

/// One headless run of the real runner in-process that ends with a screenshot: `steps` is the
/// script up to the shot, and the saved frame is read back.
struct HeadlessScreenshot {
  using Rgb = std::array<int, 3>;

  std::shared_ptr<engine::Image> image;

  /// Runs `steps` on `content` in `language`; fails the test (image stays empty) when the run or
  /// the picture fails.
  HeadlessScreenshot(const std::filesystem::path& content, const std::string& language, const std::string& steps) {
    const std::filesystem::path script = work_.path() / "shot.script";
    const std::filesystem::path shot = work_.path() / "shot.png";
    std::ofstream(script) << steps << "screenshot " << shot.string() << "\n";
    runner::Options options;
    options.headless = true;
    options.contentDir = content;
    options.dataDir = work_.path() / "data";
    options.language = language;
    options.script = script.string();
    engine::log::Capture log;
    const int status = runner::run(options, runner::Output::bind<&HeadlessScreenshot::line>(this), log);
    EXPECT_EQ(status, 0) << log.text();
    if (status != 0) return;
    std::string error;
    image = engine::readPng(shot, error);
    EXPECT_TRUE(image) << error;
  }

  /// The colour of pixel (x, y) without its alpha.
  Rgb at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * image->width + x) * 4;
    return Rgb{image->pixels[i], image->pixels[i + 1], image->pixels[i + 2]};
  }

 private:
  void line(std::string_view text) { printed_.emplace_back(text); }

  TempFolder work_;
  std::vector<std::string> printed_;
};

}  // namespace test
