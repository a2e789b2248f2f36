#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string textOf(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

struct Crash {
  const char* how;
  const char* line;  // the one line the crash leaves
};

class CrashReport : public testing::TestWithParam<Crash> {};

// The crash line comes first on standard error (a sanitizer may add its own report after it) and
// ends the run's log file, after the lines logged before; the process still dies of its fault.
TEST_P(CrashReport, LeavesOneReadableLineOnStandardErrorAndInTheLog) {
  test::TempFolder folder;
  const fs::path data = folder.path() / "data";
  test::ChildProcess run({CRASH_ON_PURPOSE, GetParam().how, data.string()}, folder.path() / "out.txt", {}, {},
                         folder.path() / "err.txt");
  ASSERT_TRUE(run.started());
  EXPECT_NE(run.wait(std::chrono::seconds(30)), 0);
  const std::vector<std::string> errors = run.errorLines();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0], GetParam().line);
  EXPECT_EQ(textOf(data / "adventure.log"),
            std::string("[info] about to crash by ") + GetParam().how + "\n" + GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashReport,
    testing::Values(
        Crash{"segv",
              "[fatal] crashed: invalid memory access (SIGSEGV); adventure 9.8.7; content /games/lighthouse; "
              "at frame 42"},
        Crash{"abort", "[fatal] aborted (SIGABRT); adventure 9.8.7; content /games/lighthouse; at script line 17"},
        Crash{"throw",
              "[fatal] terminated by an uncaught exception: the door has no key; adventure 9.8.7; content "
              "/games/lighthouse; at frame 42"}));

// Each run starts a new log file; the one before is kept beside it, older ones are gone.
TEST(CrashReportLog, KeepsTheLastTwoRuns) {
  test::TempFolder folder;
  const fs::path data = folder.path() / "data";
  for (const char* how : {"segv", "abort", "throw"}) {
    test::ChildProcess run({CRASH_ON_PURPOSE, how, data.string()}, folder.path() / "out.txt");
    ASSERT_TRUE(run.started());
    run.wait(std::chrono::seconds(30));
  }
  EXPECT_EQ(textOf(data / "adventure.log").rfind("[info] about to crash by throw\n", 0), 0u);
  EXPECT_EQ(textOf(data / "adventure.previous.log").rfind("[info] about to crash by abort\n", 0), 0u);
  size_t files = 0;
  for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(data)) ++files;
  EXPECT_EQ(files, 2u);
}

}  // namespace
