#include <gtest/gtest.h>

#include "child_process.h"
#include "support/temp_folder.h"

namespace {

// Without a display the window cannot open: the runner says so in one line, points to
// --headless and ends with status 2, with and without a script, and never hangs or crashes. A
// scripted run prints its log on standard output, a player's run (no script) on standard error.
class NoDisplay : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(NoDisplay, SaysSoInOneLineAndExitsWithTwo) {
  test::TempFolder folder;
  std::ofstream(folder.path() / "s.script") << "frames 1\nscreenshot shot.png\n";
  std::vector<std::string> args = {ADVENTURE, "--content", WINDOW_FIXTURE, "--data-dir",
                                   (folder.path() / "data").string()};
  for (const std::string& a : GetParam()) args.push_back(a == "SCRIPT" ? (folder.path() / "s.script").string() : a);
  test::ChildProcess run(args, folder.path() / "out.txt", {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                         folder.path() / "err.txt");
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.wait(std::chrono::seconds(30)), 2);
  const bool scripted = !GetParam().empty();
  const std::vector<std::string> lines = scripted ? run.lines() : run.errorLines();
  EXPECT_TRUE((scripted ? run.errorLines() : run.lines()).empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("[error] No display for the window", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "shot.png"));
}

INSTANTIATE_TEST_SUITE_P(Runs, NoDisplay,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--script", "SCRIPT"}));

}  // namespace
