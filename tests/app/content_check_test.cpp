#include "app/check/content_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

struct Printed {
  std::vector<std::string> lines;
  void line(std::string_view text) { lines.emplace_back(text); }
};

// Content whose game.json has several problems cannot be read: every problem is one line that
// names the folder it was asked for, as the runner's own start-up reports them.
TEST(ContentCheck, EveryProblemOfGameJsonIsOneLineNamingTheFolder) {
  const test::TempFolder folder;
  std::ofstream(folder.path() / "game.json") << R"({ "name": 3, "scenes": ["Room"], "pixelsPerUnit": "x" })";
  Printed printed;
  EXPECT_EQ(check::checkContent(folder.path(), runner::Output::bind<&Printed::line>(&printed)),
            check::CheckStatus::Unreadable);
  const std::string start = "cannot read the content: " + folder.path().string() + "/game.json:1:";
  ASSERT_EQ(printed.lines.size(), 2u);
  EXPECT_EQ(printed.lines[0], start + "11: name: expected a string, got number");
  EXPECT_EQ(printed.lines[1], start + "51: pixelsPerUnit: expected a number, got string");
}

}  // namespace
