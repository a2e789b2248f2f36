// The one reader of content and save files, and what the loaders make of what it refuses.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/file_bytes.h"
#include "engine/base/log.h"
#include "engine/reflect/json_file.h"
#include "engine/scene/game_config_loader.h"
#include "support/fixture_content.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Unreadable {
  const char* name;
  // Called inside the test with its temporary folder, so a row creates its file just before the
  // read and the folder's removal cleans it up.
  std::function<fs::path(const fs::path& folder)> make;  // returns the path to read
  std::uintmax_t maxBytes;
  const char* problem;
};

class ContentReader : public testing::TestWithParam<Unreadable> {};

// A FIFO would block a blocking open forever; a folder or a device would be sized or read as a
// file. All are refused before a byte is read.
TEST_P(ContentReader, RefusesWithTheReason) {
  const test::TempFolder folder;
  std::string bytes = "untouched";
  std::string problem;
  EXPECT_FALSE(engine::readFileBytes(GetParam().make(folder.path()), GetParam().maxBytes, bytes, problem));
  EXPECT_EQ(problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Table, ContentReader,
                         testing::Values(Unreadable{"Missing", [](const fs::path& f) { return f / "none.json"; }, 100,
                                                    "cannot open the file"},
                                         Unreadable{"Folder",
                                                    [](const fs::path& f) {
                                                      fs::create_directories(f / "dir.json");
                                                      return f / "dir.json";
                                                    },
                                                    100, "a folder, not a file"},
                                         Unreadable{"Fifo",
                                                    [](const fs::path& f) {
                                                      EXPECT_EQ(::mkfifo((f / "pipe.json").c_str(), 0644), 0);
                                                      return f / "pipe.json";
                                                    },
                                                    100, "not a regular file"},
                                         Unreadable{"Device", [](const fs::path&) { return fs::path("/dev/zero"); },
                                                    100, "not a regular file"},
                                         Unreadable{"NulInTheName",
                                                    [](const fs::path& f) { return f / std::string("a\0b", 3); }, 100,
                                                    "the name holds a control character"},
                                         Unreadable{"LineBreakInTheName", [](const fs::path& f) { return f / "a\nb"; },
                                                    100, "the name holds a control character"},
                                         Unreadable{"TooLarge",
                                                    [](const fs::path& f) {
                                                      std::ofstream(f / "big.json") << "12345";
                                                      return f / "big.json";
                                                    },
                                                    4, "5 bytes, larger than the 4 bytes allowed"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ContentReader, ReadsARegularFileWhole) {
  const test::TempFolder folder;
  std::ofstream(folder.path() / "a.txt", std::ios::binary) << std::string("a\0b", 3);
  std::string bytes;
  std::string problem;
  // The limit is inclusive: three bytes pass with a limit of 3. The explicit lengths keep the NUL,
  // which would otherwise end the literal.
  ASSERT_TRUE(engine::readFileBytes(folder.path() / "a.txt", 3, bytes, problem)) << problem;
  EXPECT_EQ(bytes, std::string("a\0b", 3));
}

TEST(ContentReader, JsonErrorsOfEveryKindAreOneLine) {
  engine::JsonDocument out;
  std::string error;
  EXPECT_FALSE(engine::parseJson(R"({"a": [1e400]})", "x.json", out, error));
  EXPECT_EQ(error, "x.json: number overflow parsing '1e400'");
  EXPECT_FALSE(engine::parseJson(std::string(2000, '[') + std::string(2000, ']'), "x.json", out, error));
  EXPECT_EQ(error, "x.json: objects and arrays nest deeper than 1024 levels");
  // An integer beyond 64 bits: the parser of content files refuses what the other one takes.
  EXPECT_FALSE(engine::parseJson("[18446744073709551616]", "x.json", out, error));
  EXPECT_EQ(error, "x.json: problem while parsing a number");
  EXPECT_TRUE(engine::parseJson(std::string(1000, '[') + std::string(1000, ']'), "x.json", out, error)) << error;
}

// Error lines give the line and column (from 1, in bytes) where a value starts, found again in
// the text along the value's place.
TEST(ContentReader, PositionsOfValuesCountLinesAndColumnsFromOne) {
  struct Case {
    const char* text;
    std::vector<std::variant<std::string_view, size_t>> place;
    size_t line, column;
  };
  const Case cases[] = {
      {"{\n  \"a\": [1, {\"b\": \"x,]}\"}, 3]\n}", {"a", size_t{1}}, 2, 12},
      {"{\n  \"a\": [1, {\"b\": \"x,]}\"}, 3]\n}", {"a", size_t{2}}, 2, 27},
      {"{\"a\": 1, \"a\": [true]}", {"a", size_t{0}}, 1, 16},  // a repeated key's last value is read
      {"{\"k\\u0065y\": null}", {"key"}, 1, 14},               // keys compare unescaped
      {"\xEF\xBB\xBF{\"a\": 1}", {"a"}, 1, 7},                 // a byte order mark is no column
      {"{\"a\": 1}", {"b"}, 0, 0},
      {"{\"a\": 1}", {size_t{0}}, 0, 0},
  };
  for (const Case& c : cases) {
    engine::JsonDocument document;
    std::string error;
    ASSERT_TRUE(engine::parseJson(c.text, "x.json", document, error)) << error;
    engine::JsonLocation location;
    for (const auto& level : c.place) std::visit([&location](auto step) { location.push(step); }, level);
    const engine::TextPosition at = engine::positionOf(document.text, location);
    EXPECT_EQ(at.line, c.line) << c.text;
    EXPECT_EQ(at.column, c.column) << c.text;
  }
}

// A scene name is cut at a NUL by the system: "Good\0/../../x" must not open scenes/Good.
TEST(ContentReader, ASceneNameWithAControlCharacterIsNotAFileName) {
  test::FixtureContent content;
  std::string error;
  // The length 10 covers "Good", the NUL and "/../x" (4 + 1 + 5); without it the loader would be
  // given plain "Good".
  EXPECT_EQ(content.loader.read(std::string("Good\0/../x", 10), error), nullptr);
  EXPECT_NE(error.find("is not a plain scene name"), std::string::npos) << error;
}

TEST(LogLines, ControlCharactersAreShownNotWritten) {
  engine::log::Capture capture;
  engine::log::error(std::string("a\0b\nc\x1b[2Jd\x7f", 11));
  // The line break inside the message becomes \x0a, so one call stays one line. Printable
  // characters such as "[2J" pass unchanged; only the escape byte before them is rewritten.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, "a\\x00b\\x0ac\\x1b[2Jd\\x7f");

  testing::internal::CaptureStdout();
  {
    // The inner scope ends this capture before stdout is read. The newline expected at the end is
    // the logger's own and is not escaped.
    engine::log::Capture printing(true);
    engine::log::info(std::string("x\0y", 3));
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[info] x\\x00y\n");
}

}  // namespace
