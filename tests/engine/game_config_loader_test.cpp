/*
 * Loads game.json from a content folder and checks both outcomes of engine::loadGameConfig. The
 * fixture game must fill the config, while each broken text must give an exact error and leave the
 * config's name as it was. The broken texts are written to a folder of their own and read back
 * through the same entry point, so file access, parsing and validation are covered together.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/game_config_loader.h"

namespace {

TEST(GameConfigLoader, ReadsTheFixtureGame) {
  engine::GameConfig config;
  std::string error;
  ASSERT_TRUE(engine::loadGameConfig(std::filesystem::path(TEST_FIXTURES) / "content", config, error)) << error;
  EXPECT_EQ(config.name, "Fixture Game");
  EXPECT_EQ(config.scenes, (std::vector<std::string>{"Good", "Prefabbed", "Calls"}));
  EXPECT_EQ(config.referenceResolution, (engine::Vec2{1280, 720}));
  EXPECT_EQ(config.pixelsPerUnit, 64);
  EXPECT_EQ(config.font, "fonts/test.ttf");
}

// The error is the full text, with one line per problem. Problems tied to a value carry line and
// column, while a missing key has no place to point at and names only the file.
struct BadGame {
  const char* text;
  const char* error;
};

class BadGameConfigs : public testing::TestWithParam<BadGame> {
 protected:
  // One folder per case: ctest runs the cases as parallel processes.
  std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "bad_game_config" /
                              testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_P(BadGameConfigs, FailWithEveryProblemAndLeaveTheConfigAlone) {
  // The name of a parameterised test contains a slash before its index, so the folder is several
  // levels deep and all of them have to be created.
  std::filesystem::create_directories(dir);
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // loader opens the file. A named stream could still hold the text in its buffer.
  std::ofstream(dir / "game.json") << GetParam().text;
  engine::GameConfig config;
  // A marker that differs from every name in the table, so a loader that assigned the name before
  // finding a later problem would be caught below.
  config.name = "untouched";
  std::string error;
  EXPECT_FALSE(engine::loadGameConfig(dir, config, error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(config.name, "untouched");
}

// Columns count from 1 and point at the value, not the key: in the first row the 3 is the 31st
// character. For an unknown key, too, the place is that of its value. Problems with present keys
// come first and missing keys last, as the row with three errors shows. Text that fails to parse
// yields only the parser's message, so 1e400 is reported as an overflow and its unknown key is
// not. 1e300 does parse and meets the limit of 1000000 instead; 20000 passes that limit but
// exceeds the 16384 allowed for a resolution.
INSTANTIATE_TEST_SUITE_P(
    Table, BadGameConfigs,
    testing::Values(
        BadGame{R"({"name": "G", "scenes": ["A", 3]})", "game.json:1:31: scenes[1]: expected a string, got number"},
        BadGame{R"({"name": "G"})", R"(game.json: "scenes" is missing)"},
        BadGame{R"({"scenes": [], "fps": 60})",
                "game.json:1:12: scenes: the list is empty; the first scene is the persistent one\n"
                "game.json:1:23: fps: unknown key\n"
                "game.json: \"name\" is missing"},
        BadGame{R"({"scenes": ["A"]})", R"(game.json: "name" is missing)"},
        BadGame{R"({"name": "G", "scenes": []})",
                "game.json:1:25: scenes: the list is empty; the first scene is the persistent one"},
        BadGame{R"({"name": "G", "scenes": ["A", "../B"]})",
                "game.json:1:31: scenes[1]: \"../B\" is not a plain scene name"},
        BadGame{R"({"name": "G", "scenes": ["A", "A"]})", "game.json:1:31: scenes[1]: scene \"A\" is listed twice"},
        BadGame{R"({"name": "G", "scenes": ["A"], "referenceResolution": [1920]})",
                "game.json:1:55: referenceResolution: expected an array of 2 numbers, got array"},
        BadGame{R"({"name": "G", "scenes": ["A"], "pixelsPerUnit": 0})",
                "game.json:1:49: pixelsPerUnit: must be positive"},
        BadGame{R"({"name": "G", "scenes": ["A"], "fps": 60})", "game.json:1:39: fps: unknown key"},
        BadGame{R"({"name": "G", "scenes": ["A"],})",
                "game.json: parse error at line 1, column 31: syntax error while parsing object key - unexpected '}'; "
                "expected string literal"},
        BadGame{"[]", "game.json: expected an object"},
        BadGame{R"({"name": "G", "scenes": ["A"], "unused": 1e400})", "game.json: number overflow parsing '1e400'"},
        BadGame{R"({"name": "G", "scenes": ["A"], "pixelsPerUnit": 1e300})",
                "game.json:1:49: pixelsPerUnit: the number is out of range (at most 1000000 either way)"},
        BadGame{R"({"name": "G", "scenes": ["A"], "referenceResolution": [1e10, 1080]})",
                "game.json:1:55: referenceResolution: the number is out of range (at most 1000000 either way)"},
        BadGame{R"({"name": "G", "scenes": ["A"], "referenceResolution": [20000, 1080]})",
                "game.json:1:55: referenceResolution: the resolution must be at most 16384 on each side"},
        BadGame{R"({"name": "G", "scenes": ["A\u0007B"]})",
                "game.json:1:26: scenes[0]: \"A\\x07B\" is not a plain scene name"},
        BadGame{R"({"name": "G", "scenes": ["A"], "font": "/etc/passwd"})",
                "game.json:1:40: font: \"/etc/passwd\" is not a path inside the content folder"},
        BadGame{R"({"name": "G", "scenes": ["A"], "font": "../../etc/passwd"})",
                "game.json:1:40: font: \"../../etc/passwd\" is not a path inside the content folder"},
        BadGame{R"({"name": "G", "scenes": ["A"], "resources": "/tmp"})",
                "game.json:1:45: resources: expected a folder relative to the content folder"},
        BadGame{R"({"name": "G", "scenes": ["A"], "resources": "R/../../.."})",
                "game.json:1:45: resources: expected a folder relative to the content folder"}));

TEST(GameConfigLoader, AMissingFileIsNamed) {
  engine::GameConfig config;
  std::string error;
  EXPECT_FALSE(engine::loadGameConfig(std::filesystem::path(TEST_FIXTURES) / "nowhere", config, error));
  // The message names the file that was looked for, not the folder that is absent.
  EXPECT_EQ(error, "game.json: cannot open the file");
}

}  // namespace
