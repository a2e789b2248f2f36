#include "engine/platform/headless/headless_platform.h"

#include <cassert>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Engine& engine, double stepSeconds) : engine_(engine), step_(stepSeconds) {
  // A longer step would be clamped by the clock, and time would no longer be what was asked for.
  assert(stepSeconds > 0 && stepSeconds <= Clock::kMaxFrameTime);
}

void HeadlessPlatform::frame() {
  engine_.step(step_);
  // No one sits at a scripted run to answer; the question is answered yes, so that a script
  // sees where the game would have gone.
  if (engine_.takeQuitQuestion()) {
    log::info("The game asks whether to quit; a scripted run answers yes");
    engine_.requestQuit();
  }
}

void HeadlessPlatform::movePointer(Vec2 screen) { engine_.input().movePointer(screen); }

void HeadlessPlatform::buttonDown() { engine_.input().buttonDown(); }

void HeadlessPlatform::buttonUp() { engine_.input().buttonUp(); }

void HeadlessPlatform::pressKey(Key key) { engine_.input().pressKey(key); }

void HeadlessPlatform::holdKey(Key key) { engine_.input().holdKey(key); }

void HeadlessPlatform::releaseKey(Key key) { engine_.input().releaseKey(key); }

}  // namespace engine
