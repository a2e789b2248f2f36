#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Refusal {
  std::vector<std::string> args;
  const char* error;  // the one line on standard error
};

class RunnerRefuses : public testing::TestWithParam<Refusal> {};

// Bad arguments end with status 2 and one line on standard error, and nothing on standard output.
TEST_P(RunnerRefuses, WithOneLineOnStandardErrorAndStatusTwo) {
  test::TempFolder folder;
  std::vector<std::string> args = {ADVENTURE};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  test::ChildProcess run(args, folder.path() / "out.txt", {}, {}, folder.path() / "err.txt");
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.wait(std::chrono::seconds(30)), 2);
  EXPECT_TRUE(run.lines().empty());
  EXPECT_EQ(run.errorLines(), std::vector<std::string>{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunnerRefuses,
    testing::Values(
        Refusal{{"--headless"},
                "[error] --headless: needs --script FILE (or --script - for standard input) to drive the game"},
        Refusal{{"--headless", "--content", SANDBOX_CONTENT},
                "[error] --headless: needs --script FILE (or --script - for standard input) to drive the game"},
        Refusal{{"--fps", "5"}, "[error] --fps: expected a whole number from 10 to 1000, got \"5\""}));

TEST(Runner, PrintsItsVersion) {
  test::TempFolder folder;
  test::ChildProcess run({ADVENTURE, "--version"}, folder.path() / "out.txt");
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.wait(std::chrono::seconds(30)), 0);
  EXPECT_EQ(run.lines(), std::vector<std::string>{"adventure " ADVENTURE_VERSION});
}

// Without --content the runner plays the built-in content: the game once content/ holds one, the
// sandbox until then (the working directory of the test has no content folder of its own).
TEST(Runner, WithoutContentPlaysTheBuiltInContent) {
  test::TempFolder folder;
  const fs::path builtIn = BUILT_IN_CONTENT;
  const fs::path game = fs::exists(builtIn / "game.json") ? builtIn : builtIn / "sandbox";
  const std::string firstScene = nlohmann::json::parse(std::ifstream(game / "game.json"))["scenes"][0];
  std::ofstream(folder.path() / "s.script") << "frames 1\nexpect-dump activeScene \"" << firstScene << "\"\n";
  test::ChildProcess run({ADVENTURE, "--headless", "--data-dir", (folder.path() / "data").string(), "--script",
                          (folder.path() / "s.script").string()},
                         folder.path() / "out.txt");
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.wait(std::chrono::seconds(60)), 0);
}

}  // namespace
