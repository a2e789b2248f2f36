/*
 * Advances game and real time, clamping before scaling: a 0.5 s stall at scale 2 adds 0.2 s of
 * game time.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

void Clock::advance(double realSeconds) {
  unscaledDeltaTime_ = std::clamp(static_cast<float>(realSeconds), 0.0f, kMaxFrameTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
  ++frameCount_;
}

}  // namespace engine
