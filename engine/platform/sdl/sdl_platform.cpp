#include "engine/platform/sdl/sdl_platform.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/platform/sdl/sdl_window.h"

namespace engine {

void SdlPlatform::run() {
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const double period = window_.framePeriod();
  uint64_t previous = SDL_GetPerformanceCounter();
  while (!engine_.quitRequested()) {
    const uint64_t start = SDL_GetPerformanceCounter();
    const bool arrived = window_.pollEvents(engine_, true);
    if (window_.suspended()) {
      holdWhileSuspended();
      // The time away is no frame time: the next step is a short one.
      previous = SDL_GetPerformanceCounter();
      continue;
    }
    engine_.setScreenSize(window_.drawableSize());
    engine_.step(static_cast<double>(start - previous) / ticksPerSecond);
    previous = start;
    window_.applyShortcuts(engine_);
    if (engine_.takeQuitQuestion()) {
      askToQuit();
      previous = SDL_GetPerformanceCounter();
    }
    if (engine_.quitRequested()) break;
    window_.present(engine_.drawList(), arrived);
    // Vsync already holds a presented frame to the display's rate; this wait covers the frames
    // that showed nothing new (not presented at all) and drivers whose vsync does not block.
    // It ends early when an event arrives, so input is answered at once.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    if (spent < period) window_.waitEvents(period - spent);
  }
}

void SdlPlatform::holdWhileSuspended() {
  engine_.audio().setPaused(true);
  while (window_.suspended() && !engine_.quitRequested()) {
    // An exposed window still shows the last frame.
    window_.present(engine_.drawList(), false);
    window_.sleepUntilEvent();
    window_.pollEvents(engine_, true);
  }
  engine_.audio().setPaused(false);
}

void SdlPlatform::askToQuit() {
  engine_.audio().setPaused(true);
  if (window_.askToQuit()) engine_.requestQuit();
  engine_.audio().setPaused(false);
}

}  // namespace engine
