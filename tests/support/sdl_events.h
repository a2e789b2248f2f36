#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/object/component.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/sdl_window.h"

namespace test {

/// An SDL event of `type` with nothing else set (quit, the app's lifecycle events).
inline SDL_Event sdlEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

/// A window event of kind `what` (focus, minimise, restore...).
inline SDL_Event windowEvent(Uint8 what) {
  SDL_Event e = sdlEvent(SDL_WINDOWEVENT);
  e.window.event = what;
  return e;
}

/// A key going down or up (`type`), `repeat` set for a held key's repeats.
inline SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e = sdlEvent(type);
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

/// A silent audio device that notes every pause (true) and resume (false) in `calls`; read it
/// only after the loop that drives it has ended.
struct PauseLog : engine::AudioDevice {
  std::vector<bool>* calls;
  explicit PauseLog(std::vector<bool>* into) : calls(into) {}
  engine::Voice play(const std::shared_ptr<const engine::AudioClip>&, const engine::VoiceSettings&) override {
    return engine::Voice::None;
  }
  void stop(engine::Voice) override {}
  void setVolume(engine::Voice, float) override {}
  bool isSounding(engine::Voice) const override { return false; }
  void setPaused(bool paused) override { calls->push_back(paused); }
};

/// Opens a 64 × 36 window of SDL's dummy driver, which needs no display; null with `error` when
/// it cannot. `closeDummyWindow` closes it and lets the driver go.
inline std::unique_ptr<engine::SdlWindow> openDummyWindow(std::string& error) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  return engine::SdlWindow::open("test", {64, 36}, {}, error);
}

inline void closeDummyWindow(std::unique_ptr<engine::SdlWindow>& window) {
  window.reset();
  unsetenv("SDL_VIDEODRIVER");
}

/// Queues `events` and runs the real-time loop of `engine` in `window` until it ends: the loop
/// takes them in order, as it would from a player.
inline void runLoop(engine::Engine& engine, engine::SdlWindow& window, std::initializer_list<SDL_Event> events) {
  for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1);
  engine::SdlPlatform(engine, window).run();
}

/// Counts the frame steps, for a thread that watches the loop from outside.
struct StepCounter : engine::Component {
  std::atomic<uint64_t>* steps = nullptr;
  void update() override { ++*steps; }
};

/// Waits until `done()` holds, five seconds at most, so that a loop that never gets there fails
/// its test instead of hanging it.
template <typename Done>
void waitUntil(Done done) {
  for (int i = 0; i < 5000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace test
