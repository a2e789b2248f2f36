#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace runner {

/// A screen's or window's size in pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

/// The runner's command line:
/// `adventure [--content DIR] [--data-dir DIR] [--lang TAG] [--headless] [--script FILE|-]
/// [--fps N] [--seed N] [--size WxH] [--record FILE] [--trace]`.
struct Options {
  /// The content folder (with game.json); empty until `resolveContentDir` picks the default.
  std::filesystem::path contentDir;
  /// The persistent data folder; the platform's folder for the game when absent.
  std::optional<std::filesystem::path> dataDir;
  /// BCP-47 language tag; the locale's language when absent.
  std::optional<std::string> language;
  /// Run without a window, driven by the script.
  bool headless = false;
  /// The script file, or "-" for standard input.
  std::optional<std::string> script;
  /// Frame steps per second of game time in headless mode.
  int fps = 60;
  /// Seed of the random generator.
  uint64_t seed = 0;
  /// The headless screen's size, or the window's size at the start; the game's reference
  /// resolution when absent.
  std::optional<ScreenSize> size;
  /// Where to write the session's input as a replayable script.
  std::optional<std::filesystem::path> record;
  /// Print every bus event as it is raised.
  bool trace = false;
  /// Only print the usage.
  bool help = false;
  /// Only print the reference of every type content can name (Markdown).
  bool reference = false;
  /// Only print the JSON Schema of the content files.
  bool schema = false;
};

/// One line describing every option.
extern const char* const kUsage;

/// Reads the arguments after the program name. False with one line in `error` for an unknown
/// option, a missing value or a value out of range.
bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error);

/// The content folder a player expects when none is given: ./content when the working directory
/// has one, else `builtIn` (the source tree's content, baked in at build time).
std::filesystem::path defaultContentDir(const std::filesystem::path& builtIn);

}  // namespace runner
