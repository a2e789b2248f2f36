#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/sdl_window.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/save_on_background.h"
#include "support/code_scenes.h"
#include "support/sdl_events.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test::PauseLog;
using test::waitUntil;
using test::windowEvent;

// The game's save manager and its background save in the persistent scene "P", a menu and a
// story scene "Room", run by the real-time loop in a window of SDL's dummy driver; the sound goes
// to a pause log.
class SdlLifecycleTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = test::openDummyWindow(error);
    ASSERT_TRUE(window) << error;
    scenes.add("P", [](engine::Scene& s) {
      engine::GameObject* saves = s.createObject("Saves");
      saves->addComponent<SaveLoadManager>();
      saves->addComponent<SaveOnBackground>();
    });
    scenes.add("Menu", [](engine::Scene&) {});
    scenes.add("Room", [this](engine::Scene& s) {
      s.createObject("Counter")->addComponent<test::StepCounter>()->steps = &steps;
    });
    ASSERT_TRUE(game.launch());
    game.setAudio(std::make_unique<PauseLog>(&pauses));
  }
  void TearDown() override { test::closeDummyWindow(window); }
  void enter(const char* scene) {
    ASSERT_TRUE(game.loadScene(scene));
    game.step(1.0 / 60);
    ASSERT_TRUE(game.setActiveScene(game.findScene(scene)));
  }
  void run(std::initializer_list<SDL_Event> events) { test::runLoop(game, *window, events); }
  fs::path saveFile() const { return folder.path() / "SAVE" / "data.sav"; }

  test::TempFolder folder;
  test::CodeScenes scenes;
  engine::Engine game{[this] {
                        engine::EngineSettings s = test::settingsWithScenes({"P", "Menu", "Room"});
                        s.dataFolder = folder.path();
                        return s;
                      }(),
                      scenes};
  std::unique_ptr<engine::SdlWindow> window;
  std::vector<bool> pauses;
  std::atomic<uint64_t> steps{0};
};

// How the application leaves, in which scene, and how many saves that makes.
struct Leaving {
  const char* scene;
  std::vector<SDL_Event> events;
  size_t saves;
};

class SdlLeavingTest : public SdlLifecycleTest, public testing::WithParamInterface<Leaving> {};

TEST_P(SdlLeavingTest, TheAppGoingToTheBackgroundSavesAStoryInPlayOnceAndEveryWayAwayHoldsTheSound) {
  enter(GetParam().scene);
  const engine::log::Capture log;
  for (SDL_Event e : GetParam().events) ASSERT_EQ(SDL_PushEvent(&e), 1);
  run({test::sdlEvent(SDL_QUIT)});
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const engine::log::Line& l) { return l.text == "Save success"; }),
            GetParam().saves);
  EXPECT_EQ(fs::exists(saveFile()), GetParam().saves > 0);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Ways, SdlLeavingTest,
                         testing::Values(
                             // The phone's home key: SDL sends all three together.
                             Leaving{
                                 "Room",
                                 {windowEvent(SDL_WINDOWEVENT_MINIMIZED), test::sdlEvent(SDL_APP_WILLENTERBACKGROUND),
                                  test::sdlEvent(SDL_APP_DIDENTERBACKGROUND)},
                                 1},
                             // The desktop's focus loss only holds the game: the app is not going away.
                             Leaving{"Room", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, 0},
                             // The menu has nothing to keep: a save there would stand for a game never played.
                             Leaving{"Menu", {test::sdlEvent(SDL_APP_WILLENTERBACKGROUND)}, 0}));

TEST_F(SdlLifecycleTest, TheSaveIsWrittenBeforeTheAppIsHeldAndTheGameGoesOnWhenItIsBack) {
  enter("Room");
  bool savedWhileAway = false;
  uint64_t atSave = 0, atReturn = 0;
  std::thread player([&] {
    waitUntil([&] { return steps >= 3; });
    SDL_Event e = test::sdlEvent(SDL_APP_WILLENTERBACKGROUND);
    SDL_PushEvent(&e);
    waitUntil([&] { return fs::exists(saveFile()); });
    savedWhileAway = fs::exists(saveFile());
    atSave = steps;
    // A dozen frames' time away: the loop runs no step in it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    atReturn = steps;
    e = test::sdlEvent(SDL_APP_DIDENTERFOREGROUND);
    SDL_PushEvent(&e);
    waitUntil([&] { return steps >= atReturn + 2; });
    e = test::sdlEvent(SDL_QUIT);
    SDL_PushEvent(&e);
  });
  run({});
  player.join();
  EXPECT_TRUE(savedWhileAway);
  // The step that was under way when the event came may finish; none runs after it.
  EXPECT_LE(atReturn, atSave + 1);
  EXPECT_GE(steps, atReturn + 2);
  // Held once for the time away, and let go on the return.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace
