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

/// The runner's command line; `kHelp` describes every option.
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
  /// Let the display and sound libraries print their own start-up messages.
  bool verbose = false;
  /// Only print the help.
  bool help = false;
  /// Only print the version.
  bool version = false;
  /// Only print the reference of every type content can name (Markdown).
  bool reference = false;
  /// Only print the JSON Schema of the content files.
  bool schema = false;
  /// Only check the content without playing it: one line per problem.
  bool check = false;
};

/// One line naming every option.
extern const char* const kUsage;

/// The usage, then one line describing each option.
extern const char* const kHelp;

/// Reads the arguments after the program name. False with one line in `error` for an unknown
/// option, a missing value, a value out of range or `--headless` without `--script`.
bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error);

/// The content folder a player expects when none is given: ./content when the working directory
/// has a game there, else the built-in content `builtIn` when it holds the game (game.json), else
/// its sandbox (`builtIn`/sandbox), which shows the engine's pieces until the game is there.
std::filesystem::path defaultContentDir(const std::filesystem::path& builtIn);

/// The lines of `error`, met reading game.json of the content folder `dir`, each starting with
/// the folder: a wrong or missing --content is the likely cause.
std::string inContentFolder(const std::filesystem::path& dir, const std::string& error);

}  // namespace runner
