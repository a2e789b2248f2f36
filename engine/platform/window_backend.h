#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/vec.h"
#include "engine/platform/frame_presenter.h"
#include "engine/platform/window_settings.h"

namespace engine {

class AudioDevice;
class Engine;

/// The game's window as the runner sees it: it shows the frames of a scripted run
/// (`FramePresenter`) or plays the game in real time.
class GameWindow : public FramePresenter {
 public:
  /// The size drawn into, in pixels: the engine's screen size.
  virtual Vec2 drawableSize() const = 0;
  /// Runs `engine`, which must be launched, in real time with the window's input until the
  /// engine asks to quit.
  virtual void play(Engine& engine) = 0;
};

/// What the window module gives the runner: the window and the sound that goes with it. The
/// module is loaded only for window runs, so that a headless run never loads their libraries.
class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  /// Opens a window titled `title` with `size`, or over the whole display when `settings` say so;
  /// null with one line in `error` when there is no display or no renderer.
  virtual std::unique_ptr<GameWindow> openWindow(const std::string& title, Vec2 size, const WindowSettings& settings,
                                                 std::string& error) = 0;
  /// Opens the default sound output; null (after one info line) when there is none.
  virtual std::unique_ptr<AudioDevice> openAudio() = 0;
  /// The application's private data folder as the platform gives it; empty when it has none.
  virtual std::filesystem::path dataFolder(const std::string& appName) = 0;
  /// The user's preferred language as a BCP-47 tag; empty when the platform knows none.
  virtual std::string languageTag() = 0;
};

/// The C name of the module's entry point, a `WindowBackendEntry`.
inline constexpr const char* kWindowBackendEntry = "adventureWindowBackend";
/// The module's entry point: its one backend (never null), which lives as long as the module is
/// loaded. A pointer, because a function with C linkage cannot return a reference.
using WindowBackendEntry = WindowBackend* (*)();

}  // namespace engine
