/*
 * Runs short text scripts against a small headless game and checks what they do to it: frames run,
 * input seen, log and sound checks, scene switches, dumps and recordings. Game builds the engine,
 * launches the first scene and turns script text into a run; the probe component in that scene
 * writes down the input of each update, and printed lines are gathered in Game::printed. Runs on
 * one Game share its engine, clock and log, so a second run goes on where the first stopped. A
 * failing script is recognised by the exit code 1 and the last line of the log.
 */
#include "app/interpreter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/input_recorder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/reflect/engine_components.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/png_reader.h"
#include "engine/scene/scene_switcher.h"
#include "support/code_scenes.h"
#include "support/temp_folder.h"

namespace {

using Json = nlohmann::ordered_json;

// Writes down what the engine's input looked like in every frame step, and can log, start the
// sound "beep" or ask to quit in a given frame.
class InputProbe : public engine::Component {
 public:
  // One entry per update, in frame order. The clock already reads 1 in the first update, so the
  // first entry starts with "1:".
  std::vector<std::string> frames;
  // 0 means never, here and for beepInFrame: the first update sees frame count 1, so no update
  // compares equal to it.
  uint64_t quitInFrame = 0;
  uint64_t beepInFrame = 0;
  std::string label = "probe";
  // 0.1 has no exact binary form, so this field also tests that expect and dump-object treat a
  // float as the short number a script would write.
  float speed = 0.1f;

 protected:
  void start() override { engine::log::info(label + " started"); }
  void update() override {
    const engine::Input& in = engine().input();
    std::string seen = std::to_string(engine().clock().frameCount()) + ":";
    if (in.pointerPressed()) seen += " pressed";
    if (in.pointerHeld()) seen += " held";
    if (in.pointerReleased()) seen += " released";
    if (in.keyPressed(engine::Key::Space)) seen += " space";
    // The cast drops the fraction: a pointer at y 20.5 is written as 20, which keeps float
    // formatting out of the expected strings.
    seen += " @" + std::to_string(static_cast<int>(in.pointer().x)) + "," +
            std::to_string(static_cast<int>(in.pointer().y));
    // Stored before the quit request below, so the frame that asks to quit still has its entry.
    frames.push_back(seen);
    if (engine().clock().frameCount() == beepInFrame) {
      auto beep = std::make_shared<engine::AudioClip>();
      beep->name = "beep";
      beep->channels = 1;
      beep->sampleRate = 100;
      // Ten samples at 100 per second make a sound of 0.1 s.
      beep->samples.assign(10, 0.5f);
      engine().audio().play(beep, {});
    }
    if (engine().clock().frameCount() == quitInFrame) engine().requestQuit();
  }
};

// A game of two code-built scenes: "P" (object Probe with an InputProbe, object Switcher) and
// "Room" (object Door). The script runs on it with a fixed step.
struct Game {
  // Members are destroyed in reverse order, so the platform goes before the engine it was built
  // on, the engine before the scenes it was given, and the log capture last. Keep that order when
  // adding members.
  engine::log::Capture log;
  test::CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessPlatform> platform;
  engine::Registry registry;
  // Points into scene P, which keeps the component alive; the scripts here unload Room but leave P
  // loaded. It is set while P is being built.
  InputProbe* probe = nullptr;
  std::vector<std::string> printed;
  // The record expect-sound reads; null stands for a run whose sounds go to a real device.
  const engine::RecordingAudioDevice* sounds = nullptr;

  // The platform's step is 1/fps seconds of game time, whatever the machine's speed. Tests that
  // look at save files pass their own data folder.
  explicit Game(int fps = 60, std::filesystem::path dataFolder = {}) {
    engine::registerEngineComponents(registry);
    // The strings are the names scripts and dumps use. Members left out, such as frames, cannot be
    // reached by expect: "InputProbe.size" in the failure table shows the error for an
    // unregistered name.
    registry.component<InputProbe>("InputProbe").field<&InputProbe::label>("label").field<&InputProbe::speed>("speed");
    // The builder captures this, so a Game has to stay where it was constructed for as long as its
    // scenes can be built.
    scenes.add("P", [this](engine::Scene& s) {
      probe = s.createObject("Probe")->addComponent<InputProbe>();
      s.createObject("Switcher")->addComponent<engine::SceneSwitcher>();
      // As bytes this colour is 0, 51, 102, 255 (0.2 × 255 = 51, 0.4 × 255 = 102), which the
      // screenshot test reads back from the first pixel.
      s.createObject("Camera")->addComponent<engine::Camera>()->backgroundColor = {0, 0.2f, 0.4f, 1};
      engine::GameObject* target = s.createObject("Target");
      target->transform().setLocalPosition({2, 1, 0});
      // The collider gives Target a visible area that tap-object can aim at; Probe has none and
      // serves as the failing case.
      target->addComponent<engine::BoxCollider2D>();
      s.createObject("Hidden")->setActive(false);
    });
    scenes.add("Room", [](engine::Scene& s) { s.createObject("Door"); });
    engine::EngineSettings settings = test::settingsWithScenes({"P", "Room"});
    settings.dataFolder = std::move(dataFolder);
    engine = std::make_unique<engine::Engine>(settings, scenes);
    platform = std::make_unique<engine::HeadlessPlatform>(*engine, 1.0 / fps);
    // Launching builds P and so sets probe, which is why tests can set beepInFrame or quitInFrame
    // on it right after construction, before any frame has run.
    EXPECT_TRUE(engine->launch());
    // The cast yields null if the engine's audio device is not a recording one; expect-sound then
    // fails with its own message instead of finding no sounds.
    sounds = dynamic_cast<const engine::RecordingAudioDevice*>(&engine->audio());
  }

  // Copies the text, since the view need not outlive the call.
  void line(std::string_view text) { printed.emplace_back(text); }

  // Returns the interpreter's exit code. A script that does not parse fails the test through
  // EXPECT but does not end the function. Each call makes a new Session and Interpreter on the
  // same engine, so frame count, log and printed lines carry over between calls.
  int run(std::string_view text, runner::InputRecorder* recorder = nullptr) {
    runner::Script script;
    std::string error;
    EXPECT_TRUE(runner::parseScript(text, script, error)) << error;
    runner::Session session{*engine, *platform, registry, log, runner::Output::bind<&Game::line>(this), recorder};
    // Taken from the member rather than from the engine, so a test can set Game::sounds to null
    // and play a run without a record.
    session.sounds = sounds;
    return runner::Interpreter(session).run(script);
  }
};

// A script, the frame rate it runs at, and the frame count and game time expected at its end.
struct TimeCase {
  const char* script;
  int fps;
  uint64_t frames;
  double time;
};

class InterpreterTime : public testing::TestWithParam<TimeCase> {};

TEST_P(InterpreterTime, AdvancesTheFixedClockExactly) {
  const TimeCase& t = GetParam();
  Game game(t.fps);
  ASSERT_EQ(game.run(t.script), 0) << game.log.text();
  EXPECT_EQ(game.engine->clock().frameCount(), t.frames);
  // Frames must match exactly, but time needs a tolerance: the step is rounded to a float, so two
  // frames at 60 per second read 0.033333335 rather than 1/30.
  EXPECT_NEAR(game.engine->clock().time(), t.time, 1e-6);
}

// A wait runs whole frames until the time is reached: 0.5 s at 60 per second is 30 frames, while
// 0.01 s is rounded up to one frame of 1/60 s. In the last row 2 + 6 + 1 = 9 frames give 0.15 s.
// The one-second rows guard against rounding adding or losing a frame.
INSTANTIATE_TEST_SUITE_P(Table, InterpreterTime,
                         testing::Values(TimeCase{"frames 3", 60, 3, 0.05}, TimeCase{"frames 0", 60, 0, 0},
                                         TimeCase{"wait 0.5", 60, 30, 0.5}, TimeCase{"wait 1", 50, 50, 1},
                                         TimeCase{"wait 1", 30, 30, 1}, TimeCase{"wait 0.01", 60, 1, 1.0 / 60},
                                         TimeCase{"wait 0", 60, 0, 0},
                                         TimeCase{"frames 2\nwait 0.1\nframes 1", 60, 9, 0.15}));

TEST(Interpreter, TapPressesInOneFrameAndReleasesInTheNext) {
  Game game;
  ASSERT_EQ(game.run("frames 1\ntap 100 200\nframes 1"), 0);
  // A tap runs two frames of its own, 2 and 3 here, so the script makes four in all. The pointer
  // stays at the tapped place afterwards.
  EXPECT_EQ(game.probe->frames,
            (std::vector<std::string>{"1: @0,0", "2: pressed held @100,200", "3: released @100,200", "4: @100,200"}));
}

TEST(Interpreter, DownAndUpAreSeenByTheNextFrameStep) {
  Game game;
  // pointer, down and up run no frame themselves; they change what the next one sees. In the last
  // pair both fall before the same frame, which therefore reports pressed and released but not
  // held.
  ASSERT_EQ(game.run("pointer 5 6\ndown\nframes 2\nup\nframes 1\ndown\nup\nframes 1"), 0);
  EXPECT_EQ(game.probe->frames, (std::vector<std::string>{"1: pressed held @5,6", "2: held @5,6", "3: released @5,6",
                                                          "4: pressed released @5,6"}));
}

TEST(Interpreter, KeyIsPressedInTheNextFrameOnly) {
  Game game;
  ASSERT_EQ(game.run("frames 1\nkey space\nframes 2"), 0);
  EXPECT_EQ(game.probe->frames, (std::vector<std::string>{"1: @0,0", "2: space @0,0", "3: @0,0"}));
}

// The probe logs "probe started" in the first frame step. The checks between a command and its
// expect-log change nothing, so they do not count as the command before it.
TEST(Interpreter, ExpectLogLooksOnlyAtWhatTheCommandBeforeItLogged) {
  struct Case {
    const char* script;
    const char* error;  // null: the script passes
  };
  // The fifth case shows that a command counts even if it runs no frame: pointer logs nothing, so
  // the line written by "frames 1" is out of reach. In the second case both checks look at that
  // same "frames 1".
  const Case cases[] = {
      {"frames 1\nexpect-log probe started", nullptr},
      {"frames 1\nexpect-log probe\nexpect-log started", nullptr},
      {"frames 1\nframes 1\nexpect-log probe started",
       "script:3: expect-log: no log line containing \"probe started\" was written by the command of line 2"},
      {"frames 1\nexpect P/Probe activeSelf true\nexpect-log probe started", nullptr},
      {"frames 1\npointer 1 1\nexpect-log probe started",
       "script:3: expect-log: no log line containing \"probe started\" was written by the command of line 2"},
      {"expect-log probe started",
       "script:1: expect-log: no log line containing \"probe started\" was written before the first command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A fresh game per case, since the probe logs its start once and a shared game would have used
    // that up.
    Game game;
    EXPECT_EQ(game.run(c.script), c.error ? 1 : 0);
    if (c.error) {
      // The error is the last line of the log because the failing command ends the script.
      EXPECT_EQ(game.log.lines().back().text, c.error);
    }
  }
}

// The probe starts "beep" in the second frame step; like expect-log, expect-sound looks only at
// the command before it, checks between them not counting.
TEST(Interpreter, ExpectSoundLooksOnlyAtWhatTheCommandBeforeItStarted) {
  struct Case {
    const char* script;
    const char* error;  // null: the script passes
  };
  const Case cases[] = {
      {"frames 2\nexpect-sound beep", nullptr},
      {"frames 2\nexpect-log probe started\nexpect-sound beep", nullptr},
      {"frames 2\nexpect-sound boop",
       "script:2: expect-sound: no sound \"boop\" was started by the command of line 1 (it started beep)"},
      {"frames 2\nframes 1\nexpect-sound beep",
       "script:3: expect-sound: no sound \"beep\" was started by the command of line 2 (none was)"},
      {"frames 1\nexpect-sound beep",
       "script:2: expect-sound: no sound \"beep\" was started by the command of line 1 (none was)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Game game;
    // Frame 2 separates the cases: "frames 2" covers it, "frames 1" stops short of it, and a third
    // frame comes too late.
    game.probe->beepInFrame = 2;
    EXPECT_EQ(game.run(c.script), c.error ? 1 : 0);
    if (c.error) {
      EXPECT_EQ(game.log.lines().back().text, c.error);
    }
  }
  Game unrecorded;
  // The sound is still started; without a record the check must fail with a reason of its own
  // instead of claiming that no sound was started.
  unrecorded.sounds = nullptr;
  EXPECT_EQ(unrecorded.run("frames 2\nexpect-sound beep"), 1);
  EXPECT_EQ(unrecorded.log.lines().back().text,
            "script:2: expect-sound: this run plays its sounds on a sound device, which keeps no record of them");
}

TEST(Interpreter, ExpectComparesObjectFieldsAsJsonOrText) {
  Game game;
  // Values that parse as JSON are compared as JSON, so spacing and 0 against 0.0 make no
  // difference. A bare probe is not JSON and is compared as text, while "probe" in quotes is a
  // JSON string; both match. The field enabled works although Game does not register it.
  EXPECT_EQ(game.run("expect P/Probe activeSelf true\n"
                     "expect P/Probe position [0, 0, 0]\n"
                     "expect P/Probe scale [1,1,1]\n"
                     "expect P/Probe InputProbe.label probe\n"
                     "expect P/Probe InputProbe.label \"probe\"\n"
                     "expect P/Probe InputProbe.speed 0.1\n"
                     "expect P/Probe InputProbe.enabled true"),
            0)
      << game.log.text();
}

// A script that must fail and the exact text of its last log line.
struct ExpectFailure {
  const char* script;
  const char* error;
};

class InterpreterExpectFailure : public testing::TestWithParam<ExpectFailure> {};

TEST_P(InterpreterExpectFailure, ExitsWithOneLineNamingTheLine) {
  Game game;
  EXPECT_EQ(game.run(GetParam().script), 1);
  ASSERT_FALSE(game.log.lines().empty());
  EXPECT_EQ(game.log.lines().back().text, GetParam().error);
  EXPECT_EQ(game.log.lines().back().level, engine::log::Level::Error);
}

// The actual value is printed as the game's own JSON and the expected one as the script wrote it,
// hence [0.0,0.0,0.0] against [1,0,0]. The number after "script:" is the line of the failing
// command, so a leading "frames 1" moves it to 2. Room is never loaded in these scripts, so
// until-scene runs into its limit and Room/Door is not found.
INSTANTIATE_TEST_SUITE_P(
    Table, InterpreterExpectFailure,
    testing::Values(
        ExpectFailure{"frames 1\nexpect P/Probe activeSelf false",
                      "script:2: expect: P/Probe activeSelf is true, expected false"},
        ExpectFailure{"expect P/Probe position [1,0,0]",
                      "script:1: expect: P/Probe position is [0.0,0.0,0.0], expected [1,0,0]"},
        ExpectFailure{"expect P/Nobody activeSelf true", "script:1: expect: no object at \"P/Nobody\""},
        ExpectFailure{"expect P/Probe colour red",
                      "script:1: expect: unknown field \"colour\" (name, activeSelf, activeInHierarchy, position, "
                      "scale, or Component.field)"},
        ExpectFailure{"expect P/Probe Lantern.size 1", "script:1: expect: unknown component type \"Lantern\""},
        ExpectFailure{"expect P/Probe SceneSwitcher.enabled true",
                      "script:1: expect: \"P/Probe\" has no SceneSwitcher component"},
        ExpectFailure{"expect P/Probe InputProbe.size 1", "script:1: expect: unknown field \"size\" for InputProbe"},
        ExpectFailure{"call P/Switcher SceneSwitcher Jump Room",
                      "script:1: call: unknown operation \"Jump\" on SceneSwitcher"},
        ExpectFailure{"call P/Gone SceneSwitcher Load Room", "script:1: call: no object at \"P/Gone\""},
        ExpectFailure{"until-scene Attic", "script:1: until-scene: \"Attic\" is not in the game's scene list"},
        ExpectFailure{"until-scene Room 0.5", "script:1: until-scene: after 0.5 s the active scene is \"P\""},
        ExpectFailure{"tap-object P/Probe",
                      "script:1: tap-object: \"P/Probe\" has no visible area (a rectangle, a collider or a sprite)"},
        ExpectFailure{"hover-object P/Hidden", "script:1: hover-object: \"P/Hidden\" is not active"},
        ExpectFailure{"tap-object Room/Door", "script:1: tap-object: no object at \"Room/Door\""},
        ExpectFailure{"expect-dump activeScene Room", "script:1: expect-dump: activeScene is \"P\", expected Room"},
        ExpectFailure{"expect-dump weather sunny", "script:1: expect-dump: the dump has no field \"weather\""},
        ExpectFailure{"screenshot first.png", "script:1: screenshot: nothing is drawn before the first frame"},
        ExpectFailure{"frames 1\nscreenshot /nonexistent/x.png",
                      "script:2: screenshot: /nonexistent/x.png: cannot write the file"}));

TEST(Interpreter, ExpectDumpComparesOneFieldOfTheDumpLine) {
  Game game;
  EXPECT_EQ(game.run("frames 1\nexpect-dump activeScene P\nexpect-dump loadedScenes [\"P\"]\nexpect-dump frame 1"), 0)
      << game.log.text();
}

TEST(Interpreter, ExpectSaveLooksIntoTheSaveFileByJsonPointer) {
  test::TempFolder folder;
  Game game(60, folder.path());
  // The place below the data folder where expect-save looks for the save.
  const std::string file = (folder.path() / "SAVE" / "data.sav").string();
  EXPECT_EQ(game.run("expect-save /A/name Room"), 1);
  EXPECT_EQ(game.log.lines().back().text, "script:1: expect-save: there is no save file " + file);

  std::filesystem::create_directories(folder.path() / "SAVE");
  // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
  // before the next run reads it.
  std::ofstream(file) << R"({"A": {"name": "Room", "list": [1, 2], "map": {"Lock": true}}})";
  EXPECT_EQ(game.run("expect-save /A/name Room\nexpect-save /A/list [1, 2]\nexpect-save /A/map/Lock true"), 0)
      << game.log.text();
  // The index of twenty nines is larger than a 64-bit number can hold; it has to be reported as a
  // missing entry like any other. A pointer without its leading slash is refused as malformed
  // before anything is looked up.
  const std::pair<const char*, const char*> failures[] = {
      {"expect-save /A/map/Door true", "script:1: expect-save: the save has nothing at /A/map/Door"},
      {"expect-save /A/list/99999999999999999999 1",
       "script:1: expect-save: the save has nothing at /A/list/99999999999999999999"},
      {"expect-save /A/name Hall", "script:1: expect-save: the save's /A/name is \"Room\", expected Hall"},
      {"expect-save A/name Room", "script:1: expect-save: \"A/name\" is not a JSON pointer (\"/Record/field/key\")"},
  };
  for (const auto& [script, error] : failures) {
    EXPECT_EQ(game.run(script), 1) << script;
    EXPECT_EQ(game.log.lines().back().text, error);
  }
  // Opening the file truncates it, leaving a lone brace. The same Game now reports bad JSON, so
  // the file is read again for each run and not kept from the last one.
  std::ofstream(file) << "{";
  EXPECT_EQ(game.run("expect-save /A/name Room"), 1);
  EXPECT_EQ(game.log.lines().back().text, "script:1: expect-save: the save file " + file + " is not JSON");
}

TEST(Interpreter, TapObjectPressesAtTheObjectsScreenCentreAndScreenshotWritesTheFrame) {
  Game game;
  EXPECT_EQ(
      game.run("tap-object P/Target\nscreenshot " + (std::filesystem::path(testing::TempDir()) / "frame.png").string()),
      0)
      << game.log.text();
  // Camera at the origin showing 5 units above and below: 108 pixels per unit on a 1920x1080
  // screen, so (2, 1) is 216 right of and 108 above the centre.
  EXPECT_EQ(game.probe->frames.front(), "1: pressed held @1176,432");
  std::string error;
  auto image = engine::readPng(std::filesystem::path(testing::TempDir()) / "frame.png", error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 1920);
  // The top left pixel lies outside the collider and shows the camera's background colour.
  EXPECT_EQ(std::vector<uint8_t>(image->pixels.begin(), image->pixels.begin() + 4),
            (std::vector<uint8_t>{0, 51, 102, 255}));
}

TEST(Interpreter, WaitGivesUpWhenGameTimeStandsStill) {
  Game game;
  game.engine->clock().setTimeScale(0);
  EXPECT_EQ(game.run("wait 1"), 1);
  EXPECT_EQ(game.log.lines().back().text,
            "script:1: wait: game time did not advance by 1 s within 10 s of real time (time scale 0)");
  // The 10 s limit is counted in steps of the headless platform, 10 × 60 = 600 frames, so the test
  // need not take 10 s on the clock.
  EXPECT_EQ(game.engine->clock().frameCount(), 600u);
}

TEST(Interpreter, SwitchesScenesThroughCallsAndWaitsForTheActiveOne) {
  Game game;
  // Each until-scene comes before its dump so that the dump shows the finished switch. Unloading
  // the active Room makes P active again.
  ASSERT_EQ(game.run("call P/Switcher SceneSwitcher Load Room\n"
                     "call P/Switcher SceneSwitcher Activate Room\n"
                     "until-scene Room\n"
                     "dump\n"
                     "call P/Switcher SceneSwitcher Unload Room\n"
                     "until-scene P\n"
                     "dump"),
            0)
      << game.log.text();
  ASSERT_EQ(game.printed.size(), 2u);
  // JSON arrays compare in order, so this also checks that P, loaded first, is listed first.
  EXPECT_EQ(Json::parse(game.printed[0])["dump"]["loadedScenes"], Json::parse(R"(["P","Room"])"));
  EXPECT_EQ(Json::parse(game.printed[0])["dump"]["activeScene"], "Room");
  EXPECT_EQ(Json::parse(game.printed[1])["dump"]["loadedScenes"], Json::parse(R"(["P"])"));
}

// The provider is bound to a plain function, so the state it reports has to be a global. The test
// sets it before use and does not rely on the initial value.
bool fading = true;
Json readFading() { return fading; }
Json readGameState() { return "menu"; }

TEST(Interpreter, UntilSceneWaitsForTheFadeToEnd) {
  Game game;
  fading = true;
  game.engine->dumpFields().add("fading", engine::DumpFields::Provider::bind<&readFading>());
  // P is active from the start, so the dump field "fading" alone keeps the command waiting until
  // its 0.1 s are over.
  EXPECT_EQ(game.run("until-scene P 0.1"), 1);
  EXPECT_EQ(game.log.lines().back().text,
            "script:1: until-scene: after 0.1 s the active scene is \"P\" but a fade still runs");
  fading = false;
  EXPECT_EQ(game.run("until-scene P"), 0);
}

TEST(Interpreter, DumpPrintsEngineFieldsThenAddedOnesInAFixedOrder) {
  const std::filesystem::path data = std::filesystem::path(testing::TempDir()) / "interpreter_dump";
  // The temporary folder can outlast a test run; a save left there would make saveExists true in
  // the first dump.
  std::filesystem::remove_all(data);
  Game game(60, data);
  game.engine->dumpFields().add("gameState", engine::DumpFields::Provider::bind<&readGameState>());
  ASSERT_EQ(game.run("frames 2\ndump"), 0);
  std::filesystem::create_directories(data / "SAVE");
  std::ofstream(data / "SAVE" / "data.sav") << "{}";
  ASSERT_EQ(game.run("dump"), 0);
  // No frame runs between the two dumps, so they differ in saveExists alone. The added field
  // stands between activeScene and language.
  EXPECT_EQ(
      game.printed,
      (std::vector<std::string>{
          R"({"dump":{"frame":2,"time":0.03333333507180214,"loadedScenes":["P"],"activeScene":"P","gameState":"menu","language":"en","saveExists":false}})",
          R"({"dump":{"frame":2,"time":0.03333333507180214,"loadedScenes":["P"],"activeScene":"P","gameState":"menu","language":"en","saveExists":true}})"}));
}

Json readWeek() { return 3; }

TEST(Interpreter, AddedDumpFieldsKeepTheirPlaceAndCannotTakeAnEngineFieldsName) {
  Game game;
  engine::DumpFields& fields = game.engine->dumpFields();
  EXPECT_TRUE(fields.add("gameState", engine::DumpFields::Provider::bind<&readGameState>()));
  EXPECT_TRUE(fields.add("week", engine::DumpFields::Provider::bind<&readWeek>()));
  // Adding a name again replaces its provider but keeps its place: the dump shows gameState as 3,
  // still ahead of week. A name the engine prints itself is refused, with false returned and an
  // error logged.
  EXPECT_TRUE(fields.add("gameState", engine::DumpFields::Provider::bind<&readWeek>()));
  EXPECT_FALSE(fields.add("frame", engine::DumpFields::Provider::bind<&readWeek>()));
  EXPECT_EQ(game.log.lines().back().text, "Dump field \"frame\" is printed by the engine itself and cannot be added");
  ASSERT_EQ(game.run("dump"), 0);
  fields.remove("gameState");
  ASSERT_EQ(game.run("dump"), 0);
  EXPECT_EQ(
      game.printed,
      (std::vector<std::string>{
          R"({"dump":{"frame":0,"time":0.0,"loadedScenes":["P"],"activeScene":"P","gameState":3,"week":3,"language":"en","saveExists":false}})",
          R"({"dump":{"frame":0,"time":0.0,"loadedScenes":["P"],"activeScene":"P","week":3,"language":"en","saveExists":false}})"}));
}

TEST(Interpreter, DumpObjectPrintsFlagsTransformAndComponents) {
  Game game;
  // 0.1f must be printed as 0.1, not with the extra digits it gains when widened to a double.
  game.probe->gameObject()->transform().setLocalPosition({0.1f, -2.5f, 0});
  ASSERT_EQ(game.run("dump-object P/Probe"), 0);
  EXPECT_EQ(
      game.printed,
      (std::vector<std::string>{
          R"({"object":{"name":"Probe","activeSelf":true,"activeInHierarchy":true,"position":[0.1,-2.5,0.0],"scale":[1.0,1.0,1.0],"components":[{"type":"InputProbe","enabled":true,"label":"probe","speed":0.1}]}})"}));
}

TEST(Interpreter, StopsWhenTheGameAsksToQuit) {
  Game game;
  game.probe->quitInFrame = 3;
  // The quit in frame 3 cuts "frames 10" short, and the dump after it is not run. That is a normal
  // end, so the exit code is 0.
  EXPECT_EQ(game.run("frames 10\ndump"), 0);
  EXPECT_EQ(game.engine->clock().frameCount(), 3u);
  EXPECT_TRUE(game.printed.empty());
}

TEST(Interpreter, QuitEndsTheScript) {
  Game game;
  EXPECT_EQ(game.run("frames 1\nquit\nframes 5"), 0);
  EXPECT_EQ(game.engine->clock().frameCount(), 1u);
}

// Used by both recording tests. It runs 2 + 2 + 6 + 3 = 13 frames: the frames command, the tap,
// the wait and the last frames. P is already active, so until-scene adds none.
constexpr const char* kSession =
    "pointer 10 20.5\nframes 2\ntap 30 40\nwait 0.1\nkey space\ndown\nup\n"
    "call P/Switcher SceneSwitcher Load Room\nuntil-scene P\nframes 3\ndump\n";

TEST(Interpreter, RecordsInputAndTimeAsAScriptWithFramesCoalesced) {
  Game game;
  std::ostringstream recorded;
  {
    // The inner scope destroys the recorder before the text is read, so the stream is complete by
    // then.
    runner::InputRecorder recorder(recorded);
    ASSERT_EQ(game.run(kSession, &recorder), 0) << game.log.text();
  }
  // Commands are written as the input and time they caused: the tap becomes pointer, down, one
  // frame and up, and its second frame joins the six of the wait as "frames 7". until-scene and
  // dump leave no line.
  EXPECT_EQ(recorded.str(),
            "pointer 10 20.5\nframes 2\npointer 30 40\ndown\nframes 1\nup\nframes 7\nkey space\ndown\nup\n"
            "call P/Switcher SceneSwitcher Load Room\nframes 3\n");
}

TEST(Interpreter, ReplayingARecordGivesTheSameDump) {
  Game original;
  std::ostringstream recorded;
  {
    runner::InputRecorder recorder(recorded);
    ASSERT_EQ(original.run(kSession, &recorder), 0) << original.log.text();
  }
  Game replay;
  // The record holds no dump, so one is added to have something to compare.
  ASSERT_EQ(replay.run(recorded.str() + "dump\n"), 0) << replay.log.text();
  ASSERT_EQ(original.printed.size(), 1u);
  EXPECT_EQ(replay.printed, original.printed);
  // Equal dumps could hide input arriving in another frame; the probe's entries compare it frame
  // by frame.
  EXPECT_EQ(replay.probe->frames, original.probe->frames);
}

}  // namespace
