#include "game/flow/transition_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/flow/game_manager.h"
#include "game/flow/menu.h"
#include "game/flow/save_load_manager.h"
#include "support/code_scenes.h"
#include "support/temp_folder.h"

namespace {

using Journal = std::vector<std::string>;

// Writes into one journal what a transition does, seen from outside: the overlay turning opaque
// and clear again (watched every frame), the save and the restore (as a participant), the two
// events, and the scenes' objects waking and being destroyed. With `stamped` each line but the
// overlay's ends with the frame it happened in.
class Witness : public engine::Component, public ISaveable {
 public:
  Witness() : ISaveable("Witness") {}
  Journal* journal = nullptr;
  engine::ui::CanvasGroup* overlay = nullptr;
  bool stamped = false;

  GameSaveData GenerateSaveData() override {
    note("save");
    return {};
  }
  void RestoreGameData(GameSaveData) override { note("restore"); }
  void note(const std::string& line) {
    journal->push_back(stamped ? line + " @" + std::to_string(engine().clock().frameCount()) : line);
  }

 protected:
  void onEnable() override {
    EventHandler::BeforeSceneUnloadEvent.subscribe<&Witness::OnBeforeSceneUnloadEvent>(this);
    EventHandler::AfterSceneLoadedEvent.subscribe<&Witness::OnAfterSceneLoadedEvent>(this);
  }
  void onDisable() override {
    EventHandler::BeforeSceneUnloadEvent.unsubscribe<&Witness::OnBeforeSceneUnloadEvent>(this);
    EventHandler::AfterSceneLoadedEvent.unsubscribe<&Witness::OnAfterSceneLoadedEvent>(this);
  }
  void update() override {
    if (!overlay) return;
    if (!opaque && overlay->alpha() == 1) journal->push_back("opaque");
    if (opaque && overlay->alpha() == 0) journal->push_back("clear");
    if (overlay->alpha() == 1 || overlay->alpha() == 0) opaque = overlay->alpha() == 1;
  }

 private:
  void OnBeforeSceneUnloadEvent() { note("BeforeSceneUnloadEvent"); }
  void OnAfterSceneLoadedEvent() { note("AfterSceneLoadedEvent, active " + engine().activeScene()->name()); }
  bool opaque = false;
};

// An object of a loaded scene that journals its scene's arrival and departure.
class SceneMark : public engine::Component {
 public:
  Journal* journal = nullptr;
  std::string scene;

 protected:
  void awake() override { journal->push_back("load " + scene); }
  void onDestroy() override { journal->push_back("unload " + scene); }
};

// The persistent scene "P" with the transition manager (first story scene "A", overlay clear),
// the save manager, the witness and, when asked, the game manager and the sound manager; the
// scenes "Menu", "A" and "B" carry marks; "Gone" is in the list but its file cannot be read.
// Frames last 0.1 s. The game state starts at GamePlay unless asked otherwise; the manager has
// no overlay when asked.
struct World {
  engine::log::Capture log;
  test::TempFolder folder;
  test::CodeScenes scenes;
  engine::Resources resources{CONTENT_DIR};
  Journal journal;  // before the engine: scene objects write to it while the engine goes
  std::unique_ptr<engine::Engine> engine;
  TransitionManager* transitions = nullptr;
  engine::ui::CanvasGroup* overlay = nullptr;
  Witness* witness = nullptr;

  struct Options {
    float fadeDuration = 0.5f;
    bool gamePlay = true;
    bool gameManager = false;
    bool overlay = true;
    // Background loads paced as in a player's window run, frames a millisecond apart.
    bool paced = false;
  };

  explicit World(Options o) {
    EventHandler::Reset();
    scenes.add("P", [this, o](engine::Scene& s) {
      engine::GameObject* fade = s.createObject("Fade");
      overlay = fade->addComponent<engine::ui::CanvasGroup>();
      overlay->setAlpha(0);
      overlay->setBlocksRaycasts(false);
      transitions = s.createObject("TransitionManager")->addComponent<TransitionManager>();
      transitions->startScene = "A";
      if (o.overlay) transitions->fadeCanvasGroup = overlay;
      transitions->fadeDuration = o.fadeDuration;
      s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
      if (o.gameManager) s.createObject("GameManager")->addComponent<GameManager>();
      engine::GameObject* sound = s.createObject("SoundManager");
      sound->addComponent<engine::AudioSource>()->playOnAwake = false;
      sound->addComponent<SoundManager>();
      witness = s.createObject("Witness")->addComponent<Witness>();
      witness->journal = &journal;
      if (o.overlay) witness->overlay = overlay;
      s.createObject("Menu")->addComponent<Menu>();
    });
    for (const char* name : {"Menu", "A", "B"}) {
      scenes.add(name, [this, name](engine::Scene& s) {
        auto* mark = s.createObject("Mark")->addComponent<SceneMark>();
        mark->journal = &journal;
        mark->scene = name;
      });
    }
    engine::EngineSettings settings = test::settingsWithScenes({"P", "Menu", "A", "B", "Gone"});
    settings.dataFolder = folder.path();
    if (o.paced) settings.loadSliceSeconds = engine::kLoadSliceSeconds;
    paced = o.paced;
    engine = std::make_unique<engine::Engine>(settings, scenes, &resources);
    EXPECT_TRUE(engine->launch());
    if (!o.gameManager) engine->loadScene("Menu");
    frames(2);  // starts (the participants register) and the game manager's menu arrives
    SaveLoadManager::Instance()->Register(witness);
    if (o.gamePlay && !o.gameManager) EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
    journal.clear();
  }
  World() : World(Options{}) {}
  ~World() { EventHandler::Reset(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->step(0.1);
      if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool paced = false;
  // Steps until no transition routine runs (at most ten seconds), and one frame more, in which
  // the witness sees the overlay's last opacity.
  void settle() {
    for (int i = 0; i < 5000 && (transitions->fading() || engine->scheduler().count() > 0); ++i) frames(1);
    frames(1);
  }
  std::vector<std::string> loaded() const {
    std::vector<std::string> names;
    for (const engine::Scene* s : engine->loadedScenes()) names.push_back(s->name());
    return names;
  }
  std::string active() const { return engine->activeScene()->name(); }
  std::filesystem::path saveFile() const { return folder.path() / "SAVE" / "data.sav"; }
  std::string savedText() const {
    std::ifstream in(saveFile());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> played() {
    std::vector<std::string> clips;
    for (const auto& p : dynamic_cast<engine::RecordingAudioDevice&>(engine->audio()).played()) clips.push_back(p.clip);
    return clips;
  }
};

// Fades --------------------------------------------------------------------------------------

struct FadeCase {
  const char* name;
  float fadeDuration;
  float startAlpha;
  double frameSeconds;
  // Frame steps after the call until the fade-out has ended.
  int framesToEnd;
};

class FadeTiming : public testing::TestWithParam<FadeCase> {};

TEST_P(FadeTiming, TheFadeOutLastsItsDurationInFrameTimeAndEndsTheFrameAfterArriving) {
  const FadeCase& c = GetParam();
  World w({.fadeDuration = c.fadeDuration});
  w.engine->step(c.frameSeconds);  // the frame time the call's first move uses
  w.overlay->setAlpha(c.startAlpha);
  w.transitions->Transition("", "A");
  int steps = 0;
  bool blocked = w.overlay->blocksRaycasts();
  while (w.transitions->fading() && steps < 1000) {
    EXPECT_TRUE(w.overlay->blocksRaycasts());
    w.engine->step(c.frameSeconds);
    ++steps;
  }
  EXPECT_EQ(steps, c.framesToEnd);
  EXPECT_NEAR(w.overlay->alpha(), 1, 1e-6);
  EXPECT_TRUE(blocked);
  EXPECT_TRUE(w.overlay->blocksRaycasts()) << "the scenes swap behind the overlay";
}

INSTANTIATE_TEST_SUITE_P(Transition, FadeTiming,
                         testing::Values(
                             // One second at 0.1 s: the call moves 0.1, nine frames reach 1, the tenth sees it there.
                             FadeCase{"OneSecondFromClearAtTenFps", 1, 0, 0.1, 10},
                             // From half opacity the speed halves, so it lasts the same second.
                             FadeCase{"OneSecondFromHalfAtTenFps", 1, 0.5f, 0.1, 10},
                             // Sixty frames of 1/60 s make the second, plus the frame that sees it arrived.
                             FadeCase{"OneSecondAtSixtyFps", 1, 0, 1.0 / 60, 60},
                             // Frames longer than 0.1 s are clamped to it: still ten frames.
                             FadeCase{"LongFramesAreClamped", 1, 0, 0.5, 10},
                             // Already opaque: the fade ends inside the call.
                             FadeCase{"AlreadyThere", 1, 1, 0.1, 0},
                             // Within a millionth counts as there.
                             FadeCase{"WithinAMillionth", 1, 0.9999995f, 0.1, 0},
                             // No duration: the call lands on the target, the next frame sees it there.
                             FadeCase{"ZeroDuration", 0, 0, 0.1, 1},
                             FadeCase{"NegativeDurationLandsAtOnceInsteadOfRunningAway", -1, 0, 0.1, 1}),
                         [](const testing::TestParamInfo<FadeCase>& p) { return std::string(p.param.name); });

// A transition's order --------------------------------------------------------------------------

class TransitionPacing : public testing::TestWithParam<bool> {};

TEST_P(TransitionPacing, RunsItsStepsInOrder) {
  World w({.paced = GetParam()});
  w.transitions->Transition("A", "B");  // A is not loaded: refused with a line
  EXPECT_TRUE(w.log.contains("\"A\" is not a loaded scene"));
  w.transitions->Transition("Menu", "A");
  w.settle();
  w.transitions->Transition("A", "B");
  w.settle();
  EXPECT_EQ(w.journal, (Journal{"opaque", "save", "BeforeSceneUnloadEvent", "unload Menu", "load A",
                                "AfterSceneLoadedEvent, active A", "clear", "opaque", "save", "BeforeSceneUnloadEvent",
                                "unload A", "load B", "AfterSceneLoadedEvent, active B", "clear"}));
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "B"}));
  EXPECT_EQ(w.active(), "B");
  EXPECT_EQ(w.overlay->alpha(), 0);
}

// Scripted and headless runs finish a load in the next frame; a player's window run paces it.
INSTANTIATE_TEST_SUITE_P(Transition, TransitionPacing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Paced" : "NextFrame"; });

// From the first frame of the fade-out to the last of the fade-in, the new scene's frame of
// arrival (before its objects are restored) included, no tap gets past the overlay.
TEST(Transition, TheOverlayBlocksInputUntilTheFadeInHasEnded) {
  World w;
  w.transitions->Transition("Menu", "A");
  int frames = 0;
  for (; w.transitions->transitioning() && frames < 100; ++frames) {
    EXPECT_TRUE(w.overlay->blocksRaycasts()) << "frame " << frames;
    w.frames(1);
  }
  EXPECT_GT(frames, 10);
  EXPECT_FALSE(w.overlay->blocksRaycasts());
  EXPECT_EQ(w.active(), "A");
}

// Without an overlay the fades still take their time, so every step comes in the frame it has
// with one: no save is taken inside the call that starts the transition.
TEST(Transition, WithoutAnOverlayTheStepsComeInTheFramesTheyHaveWithOne) {
  auto steps = [](bool overlay) {
    World w({.overlay = overlay});
    w.witness->stamped = true;
    w.transitions->Transition("Menu", "A");
    w.settle();
    w.transitions->Transition("A", "B");
    w.settle();
    Journal seen;
    for (const std::string& line : w.journal)
      if (line != "opaque" && line != "clear") seen.push_back(line);
    return seen;
  };
  const Journal withOverlay = steps(true);
  EXPECT_EQ(withOverlay.size(), 10u);
  EXPECT_EQ(steps(false), withOverlay);
}

TEST(Transition, WithoutAnOverlayANewGameAndAContinueSaveTheStateTheyReset) {
  World w({.gameManager = true, .overlay = false});
  EventHandler::CallStartNewGameEvent(7);
  w.settle();
  ASSERT_TRUE(std::filesystem::exists(w.saveFile())) << "the new game's save comes after the others reset";
  EXPECT_NE(w.savedText().find("\"gameWeek\": 7"), std::string::npos);
  Menu& menu = *w.engine->findObject("P/Menu")->getComponent<Menu>();
  menu.GoBackToMenu();
  w.settle();
  ASSERT_EQ(w.active(), "Menu");
  EventHandler::CallGamePassEvent("NotSaved");  // a change the save does not hold
  menu.ContinueGame();
  w.settle();
  EXPECT_EQ(w.active(), "A");
  EXPECT_EQ(w.savedText().find("NotSaved"), std::string::npos) << "the continue saves after every restore";
}

TEST(Transition, FromNothingLoadsWithoutSavingRaisingOrUnloading) {
  World w;
  w.transitions->Transition("", "A");
  w.settle();
  EXPECT_EQ(w.journal, (Journal{"opaque", "load A", "AfterSceneLoadedEvent, active A", "clear"}));
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "Menu", "A"}));
  EXPECT_FALSE(std::filesystem::exists(w.saveFile()));
}

TEST(Transition, SavesTheSceneBeingLeftAndWhenLeavingTheMenuTheSceneGoneTo) {
  World w;
  w.transitions->Transition("Menu", "A");
  w.settle();
  EXPECT_EQ(*w.transitions->GenerateSaveData().currentScene, "A");
  EXPECT_NE(w.savedText().find("\"currentScene\": \"A\""), std::string::npos) << w.savedText();
  w.transitions->Transition("A", "B");
  w.frames(6);  // the fade-out is over and the save taken
  EXPECT_NE(w.savedText().find("\"currentScene\": \"A\""), std::string::npos);
  w.settle();
  EXPECT_EQ(*w.transitions->GenerateSaveData().currentScene, "B");
}

// The ending returns to the menu; continue must not play it again, or a game closed after that
// save could never get back into its story: the save names the scene the ending came from.
TEST(Transition, LeavingTheEndingSavesTheStorySceneItWasEnteredFrom) {
  World w;
  w.transitions->Transition("Menu", "A");
  w.settle();
  w.transitions->Transition("A", "B");
  w.settle();
  w.transitions->LeaveEnding("B");
  w.settle();
  EXPECT_EQ(w.active(), "Menu");
  EXPECT_NE(w.savedText().find("\"currentScene\": \"A\""), std::string::npos) << w.savedText();
  // An ending entered from the menu (an older save named it) has no scene before it.
  w.transitions->Transition("Menu", "B");
  w.settle();
  w.transitions->LeaveEnding("B");
  w.settle();
  EXPECT_EQ(w.active(), "Menu");
  EXPECT_NE(w.savedText().find("\"currentScene\": \"B\""), std::string::npos) << w.savedText();
}

// Refused transitions ------------------------------------------------------------------------------

struct RefusalCase {
  const char* name;
  bool gamePlay;
  // Frames between the first transition and the second (-1: no first transition).
  int framesBetween;
  GameState raised;  // raised before the second call when gamePlay holds
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, TheCallIsDroppedSilently) {
  const RefusalCase& c = GetParam();
  World w({.gamePlay = c.gamePlay});
  if (c.framesBetween >= 0) {
    w.transitions->Transition("Menu", "A");
    w.frames(c.framesBetween);
  }
  if (c.gamePlay) EventHandler::CallGameStateChangeEvent(c.raised);
  w.transitions->Transition(c.framesBetween >= 0 ? "A" : "Menu", "B");
  w.settle();
  EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "load B"), 0);
  for (const engine::log::Line& line : w.log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
  EXPECT_EQ(w.overlay->alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Transition, Refusal,
    testing::Values(RefusalCase{"BeforeGamePlay", false, -1, GameState::GamePlay},
                    RefusalCase{"DuringPause", true, -1, GameState::Pause},
                    RefusalCase{"DuringTheFadeOut", true, 2, GameState::GamePlay},
                    // The fade-out is over and the scenes are being swapped: not a fade, still refused.
                    RefusalCase{"WhileTheScenesSwap", true, 5, GameState::GamePlay},
                    RefusalCase{"DuringTheFadeIn", true, 8, GameState::GamePlay}),
    [](const testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

TEST(Transition, IsAcceptedAgainOnceTheStateReturnsToGamePlay) {
  World w;
  EventHandler::CallGameStateChangeEvent(GameState::Pause);
  EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
  w.transitions->Transition("Menu", "A");
  w.settle();
  EXPECT_EQ(w.active(), "A");
}

// Bad scene names ------------------------------------------------------------------------------------

struct BadNameCase {
  const char* name;
  const char* from;
  const char* to;
  const char* line;
};

class BadSceneName : public testing::TestWithParam<BadNameCase> {};

TEST_P(BadSceneName, LogsOneLineAndLeavesTheGameWhereItWas) {
  const BadNameCase& c = GetParam();
  World w;
  w.transitions->Transition(c.from, c.to);
  w.settle();
  ASSERT_EQ(w.log.lines().size(), 1u) << w.log.text();
  EXPECT_EQ(w.log.lines()[0].text, c.line);
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "Menu"}));
  EXPECT_EQ(w.active(), "P");
  EXPECT_EQ(w.overlay->alpha(), 0);
  EXPECT_FALSE(w.overlay->blocksRaycasts());
  EXPECT_TRUE(w.journal.empty());
  // Nothing is left running that would refuse the next transition.
  w.transitions->Transition("Menu", "A");
  w.settle();
  EXPECT_EQ(w.active(), "A");
}

INSTANTIATE_TEST_SUITE_P(
    Transition, BadSceneName,
    testing::Values(
        BadNameCase{
            "NotInTheList", "Menu", "Attic",
            "TransitionManager: no transition from \"Menu\" to \"Attic\": \"Attic\" is not a scene of the game"},
        BadNameCase{"Empty", "Menu", "",
                    "TransitionManager: no transition from \"Menu\" to \"\": \"\" is not a scene of the game"},
        BadNameCase{"ThePersistentScene", "Menu", "P",
                    "TransitionManager: no transition from \"Menu\" to \"P\": \"P\" is the persistent scene, which is "
                    "loaded once"},
        BadNameCase{
            "LeavingThePersistentScene", "P", "A",
            "TransitionManager: no transition from \"P\" to \"A\": the persistent scene \"P\" is never unloaded"},
        BadNameCase{"AlreadyLoaded", "", "Menu",
                    "TransitionManager: no transition from \"\" to \"Menu\": \"Menu\" is already loaded"}),
    [](const testing::TestParamInfo<BadNameCase>& p) { return std::string(p.param.name); });

TEST(Transition, ASceneThatFailsToLoadBringsBackTheSceneLeft) {
  World w;
  w.transitions->Transition("Menu", "Gone");
  w.settle();
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "Menu"}));
  EXPECT_EQ(w.active(), "Menu");
  EXPECT_EQ(w.overlay->alpha(), 0);
  EXPECT_TRUE(w.log.contains("cannot open the file"));
}

// New game and restore ------------------------------------------------------------------------------

TEST(Transition, ANewGameStartsDuringPauseAndDuringAFade) {
  World w;
  EventHandler::CallGameStateChangeEvent(GameState::Pause);
  w.overlay->setAlpha(0.5f);
  EventHandler::CallStartNewGameEvent(2);
  w.settle();
  EXPECT_EQ(w.active(), "A");
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "A"}));
}

TEST(Transition, ANewGameSavesTheFirstStorySceneAsTheOneToResume) {
  World w({.gameManager = true});
  EventHandler::CallStartNewGameEvent(2);
  w.settle();
  EXPECT_EQ(w.active(), "A");
  const std::string text = w.savedText();
  EXPECT_EQ(text.find("\"TransitionManager\": {\n    \"gameWeek\": 0,\n    \"currentScene\": \"A\""), 4u) << text;
  EXPECT_NE(text.find("\"gameWeek\": 2"), std::string::npos) << text;
}

TEST(Transition, RestoreGoesFromTheMenuIntoTheSavedScene) {
  World w;
  GameSaveData data;
  data.currentScene = "B";
  w.transitions->RestoreGameData(data);
  w.settle();
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "B"}));
  EXPECT_EQ(w.active(), "B");
}

TEST(Transition, TheDumpFieldTellsWhetherAFadeRuns) {
  World w;
  const engine::DumpFields::Provider fading = w.engine->dumpFields().find("fading");
  ASSERT_TRUE(fading);
  EXPECT_EQ(fading(), false);
  w.transitions->Transition("Menu", "A");
  EXPECT_EQ(fading(), true);
}

// Menu ------------------------------------------------------------------------------------------------

TEST(MenuOps, StartGameWeekDeletesTheSaveFadesPlaysTheSoundAndStopsTheMusic) {
  World w({.gameManager = true});
  SaveLoadManager::Instance()->Save();
  ASSERT_TRUE(std::filesystem::exists(w.saveFile()));
  SoundManager::instance->PlayBGM("Music/BGM/Bgm_corridor", 1);
  w.engine->findObject("P/Menu")->getComponent<Menu>()->StartGameWeek(2);
  EXPECT_FALSE(std::filesystem::exists(w.saveFile()));
  EXPECT_TRUE(w.transitions->fading());
  EXPECT_EQ(w.played().back(), "sound_putin");
  EXPECT_EQ(w.engine->dumpFields().find("music")(), nullptr);
  w.settle();
  EXPECT_EQ(w.active(), "A");
  EXPECT_NE(w.savedText().find("\"gameWeek\": 2"), std::string::npos);
}

TEST(MenuOps, ContinueWithoutASaveOnlyPlaysTheSound) {
  World w;
  w.engine->findObject("P/Menu")->getComponent<Menu>()->ContinueGame();
  w.settle();
  EXPECT_EQ(w.played(), (std::vector<std::string>{"sound_putin"}));
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "Menu"}));
  EXPECT_TRUE(w.journal.empty());
}

TEST(MenuOps, ContinueGoesIntoTheSavedScene) {
  World w;
  w.transitions->Transition("Menu", "A");
  w.settle();
  w.transitions->Transition("A", "B");  // saves A as the scene to resume
  w.settle();
  w.engine->findObject("P/Menu")->getComponent<Menu>()->GoBackToMenu();
  w.settle();
  ASSERT_EQ(w.active(), "Menu");
  w.engine->findObject("P/Menu")->getComponent<Menu>()->ContinueGame();
  w.settle();
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "B"}));
}

TEST(MenuOps, GoBackToMenuDuringPauseRecordsAndSavesButStays) {
  World w;
  w.transitions->Transition("Menu", "A");
  w.settle();
  EventHandler::CallGameStateChangeEvent(GameState::Pause);
  w.journal.clear();
  w.engine->findObject("P/Menu")->getComponent<Menu>()->GoBackToMenu();
  w.settle();
  EXPECT_EQ(w.journal, (Journal{"BeforeSceneUnloadEvent", "save"}));
  EXPECT_EQ(w.active(), "A");
  EXPECT_EQ(w.played().back(), "sound_putin");
}

TEST(MenuOps, GoBackToMenuRecordsAndSavesBeforeTheTransitionSavesAgain) {
  World w;
  w.transitions->Transition("Menu", "A");
  w.settle();
  w.journal.clear();
  w.engine->findObject("P/Menu")->getComponent<Menu>()->GoBackToMenu();
  w.settle();
  EXPECT_EQ(w.journal, (Journal{"BeforeSceneUnloadEvent", "save", "opaque", "save", "BeforeSceneUnloadEvent",
                                "unload A", "load Menu", "AfterSceneLoadedEvent, active Menu", "clear"}));
  EXPECT_NE(w.savedText().find("\"currentScene\": \"A\""), std::string::npos);
}

TEST(MenuOps, ASecondNewGameOrAContinueWhileATransitionRunsIsDropped) {
  World w;
  Menu& menu = *w.engine->findObject("P/Menu")->getComponent<Menu>();
  menu.StartGameWeek(1);
  menu.StartGameWeek(1);  // a second binding of the same button, in the same frame
  w.frames(8);            // the new game's save is written, its fade-in runs
  ASSERT_TRUE(w.transitions->transitioning());
  ASSERT_TRUE(std::filesystem::exists(w.saveFile()));
  menu.ContinueGame();
  w.settle();
  EXPECT_EQ(w.loaded(), (std::vector<std::string>{"P", "A"}));
  EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "load A"), 1);
  EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "restore"), 0);
  EXPECT_EQ(w.played(), std::vector<std::string>{"sound_putin"});
}

TEST(MenuOps, GoBackToMenuWithoutAStorySceneDoesNothing) {
  for (const char* active : {"P", "Menu"}) {
    SCOPED_TRACE(active);
    World w;
    w.engine->setActiveScene(w.engine->findScene(active));
    w.engine->findObject("P/Menu")->getComponent<Menu>()->GoBackToMenu();
    w.settle();
    EXPECT_TRUE(w.journal.empty());
    EXPECT_FALSE(std::filesystem::exists(w.saveFile()));
    EXPECT_TRUE(w.played().empty());
  }
}

TEST(MenuOps, QuitAsksTheEngineToQuitWithoutSaving) {
  World w;
  w.engine->findObject("P/Menu")->getComponent<Menu>()->QuitGame();
  EXPECT_TRUE(w.engine->quitRequested());
  EXPECT_TRUE(w.journal.empty());
  EXPECT_FALSE(std::filesystem::exists(w.saveFile()));
}

}  // namespace
