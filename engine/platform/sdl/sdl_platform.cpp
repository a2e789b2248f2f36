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
    engine_.setScreenSize(window_.drawableSize());
    engine_.step(static_cast<double>(start - previous) / ticksPerSecond);
    previous = start;
    if (engine_.quitRequested()) break;
    window_.present(engine_.drawList(), arrived);
    // Vsync already holds a presented frame to the display's rate; this wait covers the frames
    // that showed nothing new (not presented at all) and drivers whose vsync does not block.
    // It ends early when an event arrives, so input is answered at once.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
    if (spent < period) window_.waitEvents(period - spent);
  }
}

}  // namespace engine
