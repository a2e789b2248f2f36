// Hostile files given to the whole runner, one row each: a content folder with one bad file ends
// the run with status 2 and one error line per problem; a bad save is moved aside with one error line and the
// game goes on; what is sound is accepted. Nothing crashes or hangs.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first, so a save row needs no data folder beforehand. The stream
// is a temporary that closes at the end of its statement, so the bytes are in the file before the
// runner opens it.
void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// An object tree `depth` levels deep, as scene-file text (built as text: a JSON library would
// recurse as deep to write it).
std::string chain(int depth) {
  std::string text;
  // Each pass opens an object and its children array, so one level costs two levels of JSON
  // nesting. Inside roomScene, chain(257) nests 2 * 256 + 1 + 2 = 515 deep, under the parser's
  // 1024, and so meets the limit of 256 objects; chain(15000) meets the parser's limit first.
  for (int i = 1; i < depth; ++i) text += R"({"name": "o", "children": [)";
  text += R"({"name": "leaf"})";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text;
}

std::string roomScene(const std::string& objects) { return R"({"name": "Room", "objects": [)" + objects + "]}"; }

// Accepted and MovedAside both expect status 0; they differ in whether an error is logged and the
// save renamed.
enum class Outcome { Accepted, ExitTwo, MovedAside };

struct HostileFile {
  // Also the name of the generated test, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Content rows change a copy of tests/fixtures/two_scenes; save rows put the save file of a
  // copy of tests/fixtures/play.
  bool save;
  std::function<void(const fs::path& target)> put;  // the content folder, or the save file
  Outcome outcome;
  // Lines are joined with a line break when several are expected, and the number of breaks sets
  // how many error lines the run must give.
  const char* line;  // a fragment of the one error line; null when accepted
  // GoogleTest finds this by argument lookup and prints the row's name instead of the bytes of the
  // struct.
  friend void PrintTo(const HostileFile& f, std::ostream* os) { *os << f.name; }
};

// The text is made when the row runs, not when the table is built, so fixture reads and failed
// expectations belong to the row's own test. An empty `relative` means the target is itself the
// file; joining an empty path would add a trailing separator and name a folder.
std::function<void(const fs::path&)> file(std::string relative, std::function<std::string()> text) {
  return [relative, text](const fs::path& target) { writeText(relative.empty() ? target : target / relative, text()); };
}

std::function<void(const fs::path&)> fifo(std::string relative) {
  return [relative](const fs::path& target) {
    const fs::path at = relative.empty() ? target : target / relative;
    fs::create_directories(at.parent_path());
    // mkfifo fails on a name that exists, and the copied fixture already has a file there.
    fs::remove(at);
    ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
  };
}

std::function<void(const fs::path&)> folder(std::string relative) {
  return [relative](const fs::path& target) {
    const fs::path at = relative.empty() ? target : target / relative;
    fs::remove(at);
    // The inner folder keeps the one in the file's place from being empty, so a plain remove
    // cannot delete it.
    fs::create_directories(at / "inside");
  };
}

// The member starts at column 58, so the value of "font" is at 58 + 8 = 66. A member that repeats
// "scenes" replaces the list before it, as the last value of a repeated key is the one read.
std::string gameWith(const std::string& member) {
  return R"({"name": "two_scenes", "scenes": ["Persistent", "Room"], )" + member + "}";
}

std::string playedSave() {
  std::ifstream in(fs::path(TEST_FIXTURES) / "play" / "played.sav", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the first occurrence only. If the fixture no longer holds `from`, the row fails here
// instead of running with an unchanged save.
std::string playedSaveWith(const std::string& from, const std::string& to) {
  std::string text = playedSave();
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class HostileInput : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileInput, EndsAsTheTableSays) {
  const HostileFile& row = GetParam();
  const test::TempFolder root;
  const fs::path content = root.path() / "content";
  const fs::path data = root.path() / "data";
  const fs::path save = data / "SAVE" / "data.sav";
  // The row changes a copy, so the fixtures stay as they are for other tests.
  fs::copy(fs::path(TEST_FIXTURES) / (row.save ? "play" : "two_scenes"), content, fs::copy_options::recursive);
  // Must come after the copy, which the row's file, FIFO or folder replaces in part.
  row.put(row.save ? save : content);
  // A save is read when the menu's Continue is tapped.
  writeText(root.path() / "test.script",
            row.save ? "frames 2\ntap-object Menu/Canvas/Continue\nframes 60\n" : "frames 1\n");

  const std::vector<std::string> args = {
      "adventure",   "--headless", "--content", content.string(), "--data-dir",
      data.string(), "--lang",     "en",        "--script",       (root.path() / "test.script").string()};
  // These pointers refer to the strings in `args`, which must outlive the parsing and not change.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  runner::Options options;
  std::string error;
  // The program name is skipped in both the count and the pointer.
  ASSERT_TRUE(runner::parseCommandLine(static_cast<int>(argv.size()) - 1, argv.data() + 1, options, error)) << error;
  engine::log::Capture log;
  const int status = runner::run(options, runner::Output(), log);

  std::vector<std::string> errors;
  for (const engine::log::Line& l : log.lines())
    if (l.level == engine::log::Level::Error) errors.push_back(l.text);
  EXPECT_EQ(status, row.outcome == Outcome::ExitTwo ? 2 : 0) << log.text();
  // Returns before `row.line` is used, as it is null for these rows and a string_view cannot be
  // made from null.
  if (row.outcome == Outcome::Accepted) {
    EXPECT_TRUE(errors.empty()) << log.text();
    return;
  }
  // A row that expects several lines (a file with several problems) joins them with line breaks.
  std::string report;
  for (const std::string& e : errors) {
    // Holds for deep trees too: 257 levels written out at about 15 bytes each would take over 3800
    // bytes, so the place has to be shortened.
    EXPECT_LT(e.size(), 1000u) << "short lines";
    report += (report.empty() ? "" : "\n") + e;
  }
  const std::string_view expected(row.line);
  // One more than the line breaks: SceneWithTwoProblems has one break and expects two errors,
  // while the single-line rows expect exactly one.
  EXPECT_EQ(errors.size(), static_cast<size_t>(std::count(expected.begin(), expected.end(), '\n')) + 1) << log.text();
  // A fragment of two lines matches only if they are adjacent and in this order.
  EXPECT_NE(report.find(row.line), std::string::npos) << report;
  if (row.outcome == Outcome::MovedAside) {
    // symlink_status looks at the name itself and opens nothing, so a FIFO or a folder moved aside
    // counts as well as a regular file.
    EXPECT_TRUE(fs::exists(fs::symlink_status(save.string() + ".bad")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(save)));
  }
}

// Several rows sit on either side of a limit or aim at one check among several. 256 levels load
// and 257 do not; 1e400 is refused by the parser, while 1e300 fits a double and fails the range
// check. The deep save is 200000 bytes, below the size limit, so its nesting is what is refused;
// the large save is valid text padded with 1048576 spaces, so only its size is.
INSTANTIATE_TEST_SUITE_P(
    Rows, HostileInput,
    testing::Values(
        HostileFile{"GameNumberBeyondDouble", false, file("game.json", [] { return gameWith(R"("unused": 1e400)"); }),
                    Outcome::ExitTwo, "game.json: number overflow parsing '1e400'"},
        HostileFile{"GameIsAFolder", false, folder("game.json"), Outcome::ExitTwo, "game.json: a folder, not a file"},
        HostileFile{"GameIsAFifo", false, fifo("game.json"), Outcome::ExitTwo, "game.json: not a regular file"},
        HostileFile{"SceneIsAFifo", false, fifo("scenes/Room.scene.json"), Outcome::ExitTwo,
                    "scenes/Room.scene.json: not a regular file"},
        HostileFile{"SceneIsAFolder", false, folder("scenes/Room.scene.json"), Outcome::ExitTwo,
                    "scenes/Room.scene.json: a folder, not a file"},
        HostileFile{
            "SceneNumberBeyondDouble", false,
            file("scenes/Room.scene.json", [] { return roomScene(R"({"name": "o", "position": [1e400, 0]})"); }),
            Outcome::ExitTwo, "scenes/Room.scene.json: number overflow parsing '1e400'"},
        HostileFile{
            "ScenePositionTooLarge", false,
            file("scenes/Room.scene.json", [] { return roomScene(R"({"name": "o", "position": [1e300, 0]})"); }),
            Outcome::ExitTwo,
            "scenes/Room.scene.json:1:56: objects[0](o).position: the number is out of range (at most 1000000 either "
            "way)"},
        HostileFile{"SceneWithTwoProblems", false,
                    file("scenes/Room.scene.json",
                         [] { return roomScene(R"({"name": "A", "position": true}, {"name": "B", "scale": "big"})"); }),
                    Outcome::ExitTwo,
                    "scenes/Room.scene.json:1:56: objects[0](A).position: expected an array of 2 or 3 numbers, got "
                    "boolean\nscenes/Room.scene.json:1:86: objects[1](B).scale: expected an array of 2 or 3 numbers, "
                    "got string"},
        HostileFile{"SceneNestedFifteenThousandDeep", false,
                    file("scenes/Room.scene.json", [] { return roomScene(chain(15000)); }), Outcome::ExitTwo,
                    "scenes/Room.scene.json: objects and arrays nest deeper than 1024 levels"},
        HostileFile{"SceneNested257Deep", false, file("scenes/Room.scene.json", [] { return roomScene(chain(257)); }),
                    Outcome::ExitTwo, ": objects nest deeper than 256 levels"},
        HostileFile{"SceneNested256Deep", false, file("scenes/Room.scene.json", [] { return roomScene(chain(256)); }),
                    Outcome::Accepted, nullptr},
        HostileFile{"SceneNameWithANul", false,
                    file("game.json", [] { return gameWith(R"("scenes": ["Persistent", "Room\u0000/../x"])"); }),
                    Outcome::ExitTwo, "is not a plain scene name"},
        HostileFile{"FontOutsideTheContent", false,
                    file("game.json", [] { return gameWith(R"("font": "/etc/passwd")"); }), Outcome::ExitTwo,
                    "/content/game.json:1:66: font: \"/etc/passwd\" is not a path inside the content folder"},
        HostileFile{"ResourcesOutsideTheContent", false,
                    file("game.json", [] { return gameWith(R"("resources": "../../../etc")"); }), Outcome::ExitTwo,
                    "/content/game.json:1:71: resources: expected a folder relative to the content folder"},
        HostileFile{
            "HugeReferenceResolution", false,
            file("game.json", [] { return gameWith(R"("referenceResolution": [1e10, 1080])"); }), Outcome::ExitTwo,
            "/content/game.json:1:81: referenceResolution: the number is out of range (at most 1000000 either way)"},
        HostileFile{"SaveNumberBeyondDoubleInAnIgnoredMember", true,
                    file("", [] { return playedSaveWith("\"gameWeek\"", "\"later\": 1e400, \"gameWeek\""); }),
                    Outcome::MovedAside, "a number beyond the range of a double"},
        HostileFile{"SaveIsAFolder", true, folder(""), Outcome::MovedAside, "it cannot be read: a folder, not a file"},
        HostileFile{"SaveIsAFifo", true, fifo(""), Outcome::MovedAside, "it cannot be read: not a regular file"},
        HostileFile{"SaveNestedDeep", true,
                    file("", [] { return std::string(100000, '[') + std::string(100000, ']'); }), Outcome::MovedAside,
                    "nests deeper than 16 levels"},
        HostileFile{"SaveLargerThanOneMebibyte", true,
                    file("", [] { return playedSave() + std::string(1 << 20, ' '); }), Outcome::MovedAside,
                    "larger than the 1048576 bytes allowed"},
        HostileFile{"SaveTheGameWrote", true, file("", playedSave), Outcome::Accepted, nullptr}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
