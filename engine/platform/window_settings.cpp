/*
 * Reads and writes the small file that keeps the window's full-screen choice, and recognises the
 * keys that change it. Reading starts from the defaults and lets each valid line override them, so
 * a missing or bad file still gives usable settings. Writing replaces the whole file, including
 * any comment lines in it.
 */
#include "engine/platform/window_settings.h"

#include <string_view>

#include "engine/assets/file_bytes.h"
#include "engine/base/log.h"
#include "engine/platform/durable_file.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

// Far more than the few lines the file holds; a larger file is not ours.
constexpr std::uintmax_t kMaxSettingsBytes = 4096;

// All-blank text gives an empty view. The \r counts as blank, so files with Windows line ends read
// the same.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::filesystem::path WindowSettings::file(const std::filesystem::path& dataFolder) {
  return dataFolder / "SAVE" / "settings.cfg";
}

WindowSettings WindowSettings::read(const std::filesystem::path& dataFolder) {
  WindowSettings settings;
  const std::filesystem::path path = file(dataFolder);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return settings;
  std::string text, problem;
  if (!readFileBytes(path, kMaxSettingsBytes, text, problem)) {
    log::error(path.string() + ": " + problem + "; the window starts with its default settings");
    return settings;
  }
  size_t lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    // A last line without a newline ends where the text ends; `start` then passes the size and
    // stops the loop.
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    const std::string_view name = trimmed(line.substr(0, equals));
    // A line without '=' gets an empty value and so falls through to the error. When the setting
    // appears twice, the last valid line wins.
    const std::string_view value = equals == std::string_view::npos ? "" : trimmed(line.substr(equals + 1));
    if (name == "fullscreen" && (value == "true" || value == "false")) {
      settings.fullscreen = value == "true";
      continue;
    }
    log::error(path.string() + ":" + std::to_string(lineNumber) + ": \"" + std::string(line) +
               "\" is not a setting (expected \"fullscreen = true\" or \"fullscreen = false\"); it is ignored");
  }
  return settings;
}

bool WindowSettings::write(const std::filesystem::path& dataFolder) const {
  const std::filesystem::path path = file(dataFolder);
  const std::string text = std::string("fullscreen = ") + (fullscreen ? "true" : "false") + "\n";
  std::string problem;
  std::error_code ec;
  // The folder is made only when it is not there yet, and the file is written only once there is a
  // folder; a failure of either step ends in the log line below.
  if ((std::filesystem::exists(path.parent_path(), ec) ||
       createFolders(FileCalls::system(), path.parent_path(), problem)) &&
      replaceFile(FileCalls::system(), path, text, problem))
    return true;
  log::error("The window's settings are not saved: " + problem);
  return false;
}

bool fullscreenToggled(const Input& input) {
  return input.keyPressed(Key::F11) || (input.keyPressed(Key::Enter) && input.keyHeld(Key::Alt));
}

}  // namespace engine
