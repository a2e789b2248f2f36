#pragma once

#include <cstdint>

namespace engine {

class Engine;

/// The engine's clocks, advanced once per frame step.
class Clock {
 public:
  /// The engine's clock, for code that reaches it without including the engine.
  static Clock& of(Engine& engine);

  /// Longest frame time a step may take; a stall beyond it is not caught up.
  static constexpr float kMaxFrameTime = 0.1f;

  /// Starts a new frame that lasted `realSeconds` of wall time.
  void advance(double realSeconds);

  /// Scaled frame time of this step, in seconds.
  float deltaTime() const { return deltaTime_; }
  /// Frame time of this step ignoring the time scale.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// Game time: sum of scaled frame times.
  double time() const { return time_; }
  /// Real time: sum of unscaled frame times.
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  /// Number of frame steps begun so far (the first step is frame 1).
  uint64_t frameCount() const { return frameCount_; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  uint64_t frameCount_ = 0;
};

}  // namespace engine
