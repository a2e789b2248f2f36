/*
 * Exercises the runner's command-line parser and its choice of default content folder. Size values
 * run through a parameterized table; the other parser tests pass short argument arrays and check
 * the result together with the options or the error text. The last test builds real folders,
 * because the choice depends on which files exist and on the working folder.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

struct SizeCase {
  const char* value;
  int width, height;  // 0 × 0: refused
};

class SizeOption : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeOption, IsWidthByHeightInWholePixels) {
  const SizeCase& c = GetParam();
  // The array holds options only, with no program name in front, so the count passed to the parser
  // is 2.
  const char* argv[] = {"--size", c.value};
  runner::Options options;
  std::string error;
  const bool parsed = runner::parseCommandLine(2, argv, options, error);
  // A zero width marks a case that must be refused, and the message has to quote the value exactly
  // as it was given.
  if (c.width == 0) {
    EXPECT_FALSE(parsed);
    EXPECT_EQ(error,
              std::string("--size: expected WIDTHxHEIGHT in pixels, each from 1 to 8192, got \"") + c.value + "\"");
    return;
  }
  ASSERT_TRUE(parsed) << error;
  // An assertion that stops the test, since the next lines read through options.size.
  ASSERT_TRUE(options.size);
  EXPECT_EQ(options.size->width, c.width);
  EXPECT_EQ(options.size->height, c.height);
}

// Both ends of the range are covered, 1 and 8192, with the nearest values outside it, 0 and 8193.
// The other refused values break the form: a missing side, a sign, a fraction, a capital X or a
// third number.
INSTANTIATE_TEST_SUITE_P(Table, SizeOption,
                         testing::Values(SizeCase{"1920x1080", 1920, 1080}, SizeCase{"180x390", 180, 390},
                                         SizeCase{"1x8192", 1, 8192}, SizeCase{"0x100", 0, 0},
                                         SizeCase{"100x8193", 0, 0}, SizeCase{"100", 0, 0}, SizeCase{"100x", 0, 0},
                                         SizeCase{"x100", 0, 0}, SizeCase{"-5x100", 0, 0}, SizeCase{"10.5x100", 0, 0},
                                         SizeCase{"100X100", 0, 0}, SizeCase{"100x100x1", 0, 0}));

TEST(SizeOption, WithoutItTheSizeIsLeftToTheGame) {
  const char* argv[] = {"--headless", "--script", "-"};
  runner::Options options;
  std::string error;
  ASSERT_TRUE(runner::parseCommandLine(3, argv, options, error)) << error;
  EXPECT_FALSE(options.size);
  // An option at the end of the line has no value to take, which gives a different message from a
  // malformed value.
  const char* missing[] = {"--size"};
  EXPECT_FALSE(runner::parseCommandLine(1, missing, options, error));
  EXPECT_EQ(error, "--size: expected a value");
}

// Every option the parser accepts has its own line in the help, and the usage names it.
TEST(CommandLine, HelpDescribesEveryOption) {
  // Each row is a complete command line whose first entry is the option under test. --headless
  // brings a script along because it is refused without one. A new option needs a row here to be
  // covered.
  const std::vector<std::vector<const char*>> accepted = {
      {"--content", "DIR"}, {"--data-dir", "DIR"}, {"--lang", "zh"}, {"--headless", "--script", "-"},
      {"--script", "FILE"}, {"--fps", "30"},       {"--seed", "7"},  {"--size", "100x200"},
      {"--record", "FILE"}, {"--trace"},           {"--verbose"},    {"--reference"},
      {"--schema"},         {"--version"},         {"--help"},       {"--check"}};
  const std::string help = runner::kHelp;
  for (const std::vector<const char*>& args : accepted) {
    runner::Options options;
    std::string error;
    EXPECT_TRUE(runner::parseCommandLine(static_cast<int>(args.size()), args.data(), options, error)) << error;
    // The line break and two spaces tie the match to the start of a help line, and the space after
    // the name stops a longer option from matching. A mention of --script inside another option's
    // text therefore does not count.
    EXPECT_NE(help.find(std::string("\n  ") + args[0] + " "), std::string::npos) << args[0];
    EXPECT_NE(std::string(runner::kUsage).find(args[0]), std::string::npos) << args[0];
  }
}

TEST(CommandLine, HeadlessNeedsAScriptUnlessItOnlyPrints) {
  runner::Options options;
  std::string error;
  const char* alone[] = {"--headless", "--seed", "3"};
  EXPECT_FALSE(runner::parseCommandLine(3, alone, options, error));
  EXPECT_EQ(error, "--headless: needs --script FILE (or --script - for standard input) to drive the game");
  // --help and --check lift the need for a script. Each gets its own Options, so a flag set by one
  // parse cannot satisfy the check on another.
  const char* help[] = {"--headless", "--help"};
  runner::Options helpOptions;
  EXPECT_TRUE(runner::parseCommandLine(2, help, helpOptions, error));
  EXPECT_TRUE(helpOptions.help);
  const char* check[] = {"--headless", "--check"};
  runner::Options checkOptions;
  EXPECT_TRUE(runner::parseCommandLine(2, check, checkOptions, error)) << error;
  EXPECT_TRUE(checkOptions.check);
}

// The built-in content is the game once its folder has a game.json, its sandbox until then.
// A "content" folder in the working folder comes first (the phone's package holds the game
// there), so the cases run in a folder of their own: a test run started in a checkout of the
// game, or two runs at once, would otherwise see each other's files.
TEST(CommandLine, TheDefaultContentIsTheGameElseItsSandbox) {
  const test::TempFolder work;
  const std::filesystem::path root = work.path() / "built_in";
  std::filesystem::create_directories(root / "sandbox");
  // The member initializer saves the old working folder before the constructor body changes it.
  // workIn is declared after work and so is destroyed first, which moves the process out of the
  // temporary folder before work itself goes.
  struct WorkIn {
    std::filesystem::path before = std::filesystem::current_path();
    explicit WorkIn(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~WorkIn() { std::filesystem::current_path(before); }
  } workIn(work.path());
  // The same call is made three times as files appear: without game.json it gives the sandbox,
  // with one it gives root, and a content folder holding its own game.json then wins over both,
  // returned as a relative path.
  EXPECT_EQ(runner::defaultContentDir(root), root / "sandbox");
  std::ofstream(root / "game.json") << "{}";
  EXPECT_EQ(runner::defaultContentDir(root), root);
  std::filesystem::create_directories(work.path() / "content");
  std::ofstream(work.path() / "content" / "game.json") << "{}";
  EXPECT_EQ(runner::defaultContentDir(root), "content");
}

}  // namespace
