#pragma once

namespace engine {

class Engine;
class SdlWindow;

/// Runs an engine in its window in real time: each frame step lasts the wall time since the
/// previous one (the engine clamps long stalls), and input comes from the window.
class SdlPlatform {
 public:
  /// Drives `engine`, which must be launched, in `window`; both must outlive the platform.
  SdlPlatform(Engine& engine, SdlWindow& window) : engine_(engine), window_(window) {}

  /// Runs frame steps until the engine asks to quit (the player closed the window, or the game
  /// quit).
  void run();

 private:
  Engine& engine_;
  SdlWindow& window_;
};

}  // namespace engine
