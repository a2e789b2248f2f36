#include "game/audio/globals.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

// The content checker asks the content for every clip of `Globals::all`: the list must name each
// path the class declares, once.
TEST(Globals, AllListsEveryDeclaredPathOnce) {
  std::ifstream in(std::string(CONTENT_DIR) + "/../game/audio/globals.h");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  size_t declared = 0;
  const std::string declaration = "static constexpr std::string_view ";
  for (size_t at = source.find(declaration); at != std::string::npos; at = source.find(declaration, at + 1)) ++declared;
  EXPECT_EQ(Globals::all.size(), declared);
  EXPECT_EQ(std::set<std::string_view>(Globals::all.begin(), Globals::all.end()).size(), Globals::all.size());
}
