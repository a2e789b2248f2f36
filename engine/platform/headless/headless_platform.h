#pragma once

#include "engine/base/vec.h"
#include "engine/platform/input.h"

namespace engine {

class Engine;

/// Runs an engine with no window and no sound device. Every frame step lasts the same fixed
/// time, and pointer, button and key events come from calls (a script) instead of devices, so
/// the same calls give the same frames on every run and every machine.
class HeadlessPlatform {
 public:
  /// Frame time used unless another rate is asked for.
  static constexpr double kDefaultStep = 1.0 / 60;

  /// Drives `engine` in steps of `stepSeconds` (at most the clock's frame time clamp).
  explicit HeadlessPlatform(Engine& engine, double stepSeconds = kDefaultStep);

  /// Length of every frame step in seconds.
  double stepSeconds() const { return step_; }
  /// Runs one frame step of the fixed length. A question to quit that the step asked is answered
  /// yes (with an info line).
  void frame();

  /// Moves the pointer to a screen pixel; the next frame step sees it there.
  void movePointer(Vec2 screen);
  /// Presses the primary button; the next frame step sees the press.
  void buttonDown();
  /// Releases the primary button; the next frame step sees the release.
  void buttonUp();
  /// Presses a key; the next frame step sees it pressed.
  void pressKey(Key key);
  /// Presses a key and holds it until `releaseKey`.
  void holdKey(Key key);
  /// Releases a held key.
  void releaseKey(Key key);

 private:
  Engine& engine_;
  double step_;
};

}  // namespace engine
