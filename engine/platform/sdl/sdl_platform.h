#pragma once

namespace engine {

class Engine;
class SdlWindow;

/// Runs an engine in its window in real time: each frame step lasts the wall time since the
/// previous one (the engine clamps long stalls), and input comes from the window. While the
/// window is suspended (no focus, minimised, in the background) no step runs, sound pauses and
/// the loop sleeps until an event; a question to quit is asked in a message box.
class SdlPlatform {
 public:
  /// Drives `engine`, which must be launched, in `window`; both must outlive the platform.
  SdlPlatform(Engine& engine, SdlWindow& window) : engine_(engine), window_(window) {}

  /// Runs frame steps until the engine asks to quit (the player closed the window, or the game
  /// quit).
  void run();

 private:
  // Holds the game still (no frame steps, sound paused) while the window is suspended.
  void holdWhileSuspended();
  // Asks the game's pending question to quit, the sound paused while the box is up.
  void askToQuit();

  Engine& engine_;
  SdlWindow& window_;
};

}  // namespace engine
