#include "engine/platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/platform/sdl/sdl_window.h"
#include "support/code_scenes.h"
#include "support/sdl_events.h"
#include "support/temp_folder.h"

namespace {

using test::keyEvent;
using test::PauseLog;
using test::windowEvent;

SDL_Event quit() { return test::sdlEvent(SDL_QUIT); }

// The real-time loop in a window of SDL's dummy driver, with events queued before it runs:
// the loop takes them in order, as it would from a player.
class SdlPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = test::openDummyWindow(error);
    ASSERT_TRUE(window) << error;
    scenes.add("Main", [](engine::Scene&) {});
    ASSERT_TRUE(game.launch());
  }
  void TearDown() override { test::closeDummyWindow(window); }
  void run(std::initializer_list<SDL_Event> events) { test::runLoop(game, *window, events); }

  test::TempFolder folder;
  test::CodeScenes scenes;
  engine::Engine game{[this] {
                        engine::EngineSettings s = test::settingsWithScenes({"Main"});
                        s.dataFolder = folder.path();
                        return s;
                      }(),
                      scenes};
  std::unique_ptr<engine::SdlWindow> window;
};

TEST_F(SdlPlatformTest, AWindowWithoutFocusRunsNoStepAndPausesTheSound) {
  std::vector<bool> pauses;
  game.setAudio(std::make_unique<PauseLog>(&pauses));
  // Focus lost and a quit while away: no frame step ran, and the game time stands still.
  run({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), quit()});
  EXPECT_EQ(game.clock().frameCount(), 0u);
  EXPECT_EQ(game.clock().time(), 0);
  // The sound was paused for the time away and let go again.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

struct BackgroundCount {
  int times = 0;
  void count() { ++times; }
};

TEST_F(SdlPlatformTest, GoingToTheBackgroundIsTheMomentToSaveAndTheGameHoldsStill) {
  BackgroundCount background;
  game.backgrounded().subscribe<&BackgroundCount::count>(&background);
  run({test::sdlEvent(SDL_APP_WILLENTERBACKGROUND), quit()});
  EXPECT_EQ(background.times, 1);
  EXPECT_EQ(game.clock().frameCount(), 0u);
  game.backgrounded().unsubscribe<&BackgroundCount::count>(&background);
}

TEST_F(SdlPlatformTest, AMinimisedWindowSleepsUntilItIsRestoredAndThenStepsAgain) {
  std::atomic<uint64_t> steps{0};
  game.activeScene()->createObject("Counter")->addComponent<test::StepCounter>()->steps = &steps;
  uint64_t atMinimise = 0, afterSleep = 0;
  std::thread player([&] {
    auto waitFor = [&steps](uint64_t n) { test::waitUntil([&] { return steps >= n; }); };
    waitFor(3);
    SDL_Event e = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_PushEvent(&e);
    atMinimise = steps;
    // A dozen frames' time: a loop still stepping would have counted them.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    afterSleep = steps;
    e = windowEvent(SDL_WINDOWEVENT_RESTORED);
    SDL_PushEvent(&e);
    waitFor(afterSleep + 2);
    e = quit();
    SDL_PushEvent(&e);
  });
  run({});
  player.join();
  // The step that was under way when the event came may finish; none runs after it.
  EXPECT_LE(afterSleep, atMinimise + 1);
  EXPECT_GE(steps, afterSleep + 2);
  // The time away is not game time: the step after the return is a short one.
  EXPECT_LT(game.clock().time(), 0.1 * static_cast<double>(steps) + 0.05);
}

TEST_F(SdlPlatformTest, F11SwitchesToTheFullScreenAndTheChoiceIsStored) {
  EXPECT_FALSE(engine::WindowSettings::read(folder.path()).fullscreen);
  run({keyEvent(SDL_KEYDOWN, SDLK_F11), keyEvent(SDL_KEYUP, SDLK_F11), quit()});
  EXPECT_TRUE(window->fullscreen());
  EXPECT_TRUE(engine::WindowSettings::read(folder.path()).fullscreen);
}

}  // namespace
