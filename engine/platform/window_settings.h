#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Input;

/// What the window remembers between runs, in a small text file beside the save
/// (DATA/SAVE/settings.cfg, one "name = value" a line).
struct WindowSettings {
  /// The window covers the whole display.
  bool fullscreen = false;

  /// The settings file of the data folder `dataFolder`.
  static std::filesystem::path file(const std::filesystem::path& dataFolder);
  /// The settings stored in `dataFolder`; the defaults when there is no file. A file that cannot
  /// be read, or a line that is not a known setting, logs one error line and keeps the default.
  static WindowSettings read(const std::filesystem::path& dataFolder);
  /// Stores the settings in `dataFolder`, replacing the file atomically as the save does. False
  /// with one error line logged when it cannot be written.
  bool write(const std::filesystem::path& dataFolder) const;
};

/// True when this frame's keys ask to switch between a window and the full screen: F11, or Enter
/// while Alt is held.
bool fullscreenToggled(const Input& input);

}  // namespace engine
