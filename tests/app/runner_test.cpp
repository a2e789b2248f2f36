/*
 * Runs the application in-process, from command line arguments or a prepared session, and checks
 * exit codes, logged errors and printed dumps. App makes a private copy of the fixture content,
 * writes the script to a file, parses the arguments as the real command line would be and gathers
 * the output. Exit code 0 stands for a finished script, 1 for a bad script line and 2 for content
 * or files that cannot be used. Printed lines and the log add up over the runs of one App.
 */
#include "app/runner.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "support/code_scenes.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole application in-process on a copy of the two-scene fixture, with the dump lines
// and the log kept for the test.
struct App {
  fs::path root;
  fs::path content;
  engine::log::Capture log;
  std::vector<std::string> printed;

  // The process id keeps test processes running at the same time out of each other's folders.
  // Tests may damage the copied content without touching the fixture.
  explicit App(const std::string& name)
      : root(fs::path(testing::TempDir()) / ("runner_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    content = root / "content";
    fs::create_directories(root);
    fs::copy(fs::path(TEST_FIXTURES) / "two_scenes", content, fs::copy_options::recursive);
  }

  ~App() {
    std::error_code ec;
    // The overload with an error code does not throw, as a destructor must not.
    fs::remove_all(root, ec);
  }

  // The file is closed when the statement ends. Missing parent folders are not created; a caller
  // has to do that first.
  void write(const fs::path& file, const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  void line(std::string_view text) { printed.emplace_back(text); }

  int run(std::vector<std::string> args) {
    std::vector<const char*> argv;
    // The pointers refer into args, which must stay unchanged until the command line is parsed.
    // There is no program name in front: the first option is at index 0.
    for (const std::string& a : args) argv.push_back(a.c_str());
    runner::Options options;
    std::string error;
    if (!runner::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error)) {
      ADD_FAILURE() << error;
      // Differs from the exit codes 0, 1 and 2 that the tests expect, so a command line that fails
      // to parse cannot pass for one of them.
      return -1;
    }
    return runner::run(options, runner::Output::bind<&App::line>(this), log);
  }
  // Runs a script headless on the fixture copy, with its own data folder.
  int script(const std::string& text, std::vector<std::string> extra = {}) {
    // Every call overwrites the same script file and uses the same data folder, so a later run of
    // one App finds what an earlier one saved.
    write(root / "test.script", text);
    std::vector<std::string> args = {"--headless",
                                     "--content",
                                     content.string(),
                                     "--data-dir",
                                     (root / "data").string(),
                                     "--lang",
                                     "en",
                                     "--script",
                                     (root / "test.script").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
      if (l.level == engine::log::Level::Error) out.push_back(l.text);
    return out;
  }
};

TEST(RunnerSession, ChecksEverySceneOfTheGameBeforeItStarts) {
  test::CodeScenes scenes;
  // Counts scene builds over both sessions, which tells a check from a launch.
  int built = 0;
  scenes.add("P", [&built](engine::Scene&) { ++built; });
  const engine::GameConfig game = test::settingsWithScenes({"P", "Room"}).game;
  engine::Registry registry;
  engine::log::Capture log;
  runner::Options options;
  options.headless = true;
  const runner::Script script;
  EXPECT_EQ(runner::runSession(options, {game, scenes, nullptr, registry}, script, {}, log), 2);
  // Comparing the whole log proves that the missing scene gives one line and nothing else.
  EXPECT_EQ(log.text(), "[error] scenes/Room.scene.json: cannot open the file\n");
  EXPECT_EQ(built, 1);  // checked, never launched

  scenes.add("Room", [&built](engine::Scene&) { ++built; });
  EXPECT_EQ(runner::runSession(options, {game, scenes, nullptr, registry}, script, {}, log), 0);
  EXPECT_EQ(built, 1 + 2);  // both checked; the first is launched from its check's build
}

TEST(Runner, RunsAScriptOnTheContentAndPrintsDumps) {
  App app("runs");
  ASSERT_EQ(app.script("frames 1\ndump\n"), 0) << app.log.text();
  // One step of 1/60 s, the headless rate when no other is asked for. The application adds
  // sounding and curLanguageType between activeScene and language.
  EXPECT_EQ(
      app.printed,
      (std::vector<std::string>{
          R"({"dump":{"frame":1,"time":0.01666666753590107,"loadedScenes":["Persistent"],"activeScene":"Persistent","sounding":[],"curLanguageType":null,"language":"en","saveExists":false}})"}));
}

TEST(Runner, ContentThatFailsToLoadExitsWithTwoAndOneLine) {
  App app("bad_content");
  // The broken scene is not the first one: every scene is checked before the game starts.
  app.write(app.content / "scenes" / "Room.scene.json",
            R"({"name": "Room", "objects": [{"name": "Door", "colour": 3}]})");
  EXPECT_EQ(app.script("frames 1\n"), 2);
  ASSERT_EQ(app.errors().size(), 1u) << app.log.text();
  EXPECT_NE(app.errors()[0].find("Room.scene.json"), std::string::npos) << app.errors()[0];
  EXPECT_TRUE(app.printed.empty());
}

TEST(Runner, ALocalizationTableThatFailsToLoadExitsWithTwoAndOneLine) {
  App app("bad_table");
  fs::create_directories(app.content / "Resources" / "Datas");
  app.write(app.content / "Resources" / "Datas" / "LanguageLocalizationData.csv",
            "keyName,key,Chinese,English\ns100001,0,a,b\nbook,1,c,d\n");
  EXPECT_EQ(app.script("frames 1\n"), 2);
  EXPECT_EQ(app.errors(),
            std::vector<std::string>{"Resources/Datas/LanguageLocalizationData.csv:3: \"book\" is no text "
                                     "key (s100001 to s400540)"});
  EXPECT_TRUE(app.printed.empty());
}

TEST(Runner, MissingContentExitsWithTwo) {
  App app("missing_content");
  fs::remove_all(app.content);
  EXPECT_EQ(app.script("frames 1\n"), 2);
  EXPECT_EQ(app.errors().size(), 1u) << app.log.text();
}

TEST(Runner, ABadScriptLineExitsWithOneBeforeAnythingRuns) {
  App app("bad_script");
  // The dump stands before the bad line, so an empty printed list shows that the whole script is
  // parsed before any of it runs.
  EXPECT_EQ(app.script("frames 1\ndump\njump 3\n"), 1);
  EXPECT_EQ(app.errors(), (std::vector<std::string>{"script:3: unknown command \"jump\""}));
  EXPECT_TRUE(app.printed.empty());
}

TEST(Runner, AnUnreadableScriptOrRecordFileExitsWithTwo) {
  App app("unreadable");
  EXPECT_EQ(app.run({"--headless", "--content", app.content.string(), "--script", (app.root / "none").string()}), 2);
  // The folder for the record does not exist, so the file cannot be opened. Both runs write to one
  // log, which makes two errors in total, one for each.
  EXPECT_EQ(app.script("frames 1\n", {"--record", (app.root / "no" / "such" / "dir" / "r.script").string()}), 2);
  EXPECT_EQ(app.errors().size(), 2u) << app.log.text();
}

TEST(Runner, ARecordedSessionReplaysToTheSameDump) {
  App app("record");
  const std::string session =
      "pointer 10 20\ntap 30 40\nwait 0.25\nkey space\n"
      "call Persistent/Switcher SceneSwitcher Load Room\ncall Persistent/Switcher SceneSwitcher Activate Room\n"
      "until-scene Room\nframes 3\ndump\n";
  const fs::path record = app.root / "session.script";
  ASSERT_EQ(app.script(session, {"--record", record.string()}), 0) << app.log.text();
  std::ifstream in(record);
  std::stringstream recorded;
  recorded << in.rdbuf();
  // Takes the first run's dump and leaves printed empty, so the replay's output can be compared by
  // itself.
  const std::vector<std::string> original = std::exchange(app.printed, {});
  ASSERT_EQ(original.size(), 1u);

  // The record holds neither until-scene nor dump: the waiting is replayed as a number of frames,
  // and the dump is added here.
  ASSERT_EQ(app.script(recorded.str() + "dump\n"), 0) << app.log.text();
  EXPECT_EQ(app.printed, original);
}

}  // namespace
