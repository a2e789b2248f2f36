/*
 * Turns the argument list into an Options value and picks the content folder when none is named.
 * The arguments are read left to right in one pass, and the first bad one ends the parse with a
 * message in `error`. Numbers and sizes go through strict parsers that accept nothing but the
 * whole text. Rules that span several options are checked after the loop, so the order of the
 * options does not matter.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/platform/content_files.h"

namespace runner {
namespace {

// The headless clock steps by 1/fps; the engine clamps frame times at 0.1 s, hence at least 10.
constexpr int kMinFps = 10;
// The help text spells out this range and the defaults by hand, so a change here or in Options
// must be repeated there.
constexpr int kMaxFps = 1000;
// Larger than any display, small enough that a headless frame's pixels fit in memory.
constexpr int kMaxSide = 8192;

// Succeeds only if the number fits its type and uses up the whole text. "60" passes; "60fps", "
// 60", "+60" and an empty text fail. For an unsigned type "-1" fails too, and a number too large
// gives an error code instead of wrapping.
template <typename Number>
bool parseWhole(std::string_view text, Number& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// "WIDTHxHEIGHT", each a whole number of pixels from 1 to kMaxSide.
bool parseSize(std::string_view text, ScreenSize& size) {
  // "1280x720" splits at index 4 into 1280 and 720. In "1280x720x2" the second part is "720x2",
  // which `parseWhole` rejects because of the characters left over.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return parseWhole(text.substr(0, x), size.width) && parseWhole(text.substr(x + 1), size.height) && size.width >= 1 &&
         size.width <= kMaxSide && size.height >= 1 && size.height <= kMaxSide;
}

}  // namespace

const char* const kUsage =
    "usage: adventure [--content DIR] [--data-dir DIR] [--lang TAG] [--headless] [--script FILE|-] "
    "[--fps N] [--seed N] [--size WxH] [--record FILE] [--trace] [--verbose] | --check [--content DIR] | "
    "--reference | --schema | --version | --help";

const char* const kHelp =
    "usage: adventure [OPTION...]   (without options: plays the built-in content in a window)\n"
    "  --content DIR    the content folder (with game.json); the built-in content by default\n"
    "  --data-dir DIR   the folder of the save and settings; the platform's data folder by default\n"
    "  --lang TAG       the language as a BCP-47 tag (en, zh); the system's language by default\n"
    "  --headless       run without a window, driven by the script that --script names\n"
    "  --script FILE|-  run the script in FILE (- reads standard input), in the window unless --headless\n"
    "  --fps N          frame steps per second of game time in a headless run, 10 to 1000 (60)\n"
    "  --seed N         the seed of the random generator (0)\n"
    "  --size WxH       the headless screen or the window at the start; the game's reference resolution by default\n"
    "  --record FILE    write the session's input to FILE as a script that replays it\n"
    "  --trace          print every bus event as it is raised\n"
    "  --verbose        let the display and sound libraries print their own start-up messages\n"
    "  --check          read the whole content without playing it and print one line per problem; exit\n"
    "                   status 0 when it is sound, 1 when it has problems, 2 when it cannot be read\n"
    "  --reference      print the reference of every type content can name (Markdown) and exit\n"
    "  --schema         print the JSON Schema of the content files and exit\n"
    "  --version        print the version and exit\n"
    "  --help           print this help and exit (-h for short)\n";

// `argv` must start after the program name, since index 0 is already read as an option. When an
// option is repeated the last value wins. On false, `options` may hold the values read so far and
// should not be used.
bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view option = argv[i];
    const bool takesValue = option == "--content" || option == "--data-dir" || option == "--lang" ||
                            option == "--script" || option == "--fps" || option == "--seed" || option == "--size" ||
                            option == "--record";
    // An empty value is refused like a missing one, so no later branch has to deal with an empty
    // path, tag or number.
    if (takesValue && (i + 1 >= argc || std::string_view(argv[i + 1]).empty())) {
      error = std::string(option) + ": expected a value";
      return false;
    }
    // The increment consumes the value, so the loop does not read it again as an option.
    const std::string_view value = takesValue ? argv[++i] : "";
    if (option == "--content") {
      options.contentDir = value;
    } else if (option == "--data-dir") {
      options.dataDir = value;
    } else if (option == "--lang") {
      options.language = value;
    } else if (option == "--script") {
      options.script = value;
    } else if (option == "--record") {
      options.record = value;
    } else if (option == "--fps") {
      if (!parseWhole(value, options.fps) || options.fps < kMinFps || options.fps > kMaxFps) {
        error = "--fps: expected a whole number from " + std::to_string(kMinFps) + " to " + std::to_string(kMaxFps) +
                ", got \"" + std::string(value) + "\"";
        return false;
      }
    } else if (option == "--seed") {
      if (!parseWhole(value, options.seed)) {
        error = "--seed: expected a whole number from 0 to 18446744073709551615, got \"" + std::string(value) + "\"";
        return false;
      }
    } else if (option == "--size") {
      // Parsed into a local first, so `options.size` stays absent unless both sides are valid.
      ScreenSize size;
      if (!parseSize(value, size)) {
        error = "--size: expected WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxSide) + ", got \"" +
                std::string(value) + "\"";
        return false;
      }
      options.size = size;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--trace") {
      options.trace = true;
    } else if (option == "--verbose") {
      options.verbose = true;
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--reference") {
      options.reference = true;
    } else if (option == "--schema") {
      options.schema = true;
    } else if (option == "--check") {
      options.check = true;
    } else {
      error = "unknown argument \"" + std::string(option) + "\"; " + kUsage;
      return false;
    }
  }
  // These options end the run without playing, so `--headless --check` is accepted without a
  // script.
  const bool printsOnly = options.help || options.version || options.reference || options.schema || options.check;
  if (options.headless && !options.script && !printsOnly) {
    error = "--headless: needs --script FILE (or --script - for standard input) to drive the game";
    return false;
  }
  return true;
}

std::filesystem::path defaultContentDir(const std::filesystem::path& builtIn) {
  const engine::ContentFiles& files = engine::contentFiles();
  if (files.exists("content/game.json")) return "content";
  if (files.exists(builtIn / "game.json")) return builtIn;
  // The last choice is returned without looking whether it exists.
  return builtIn / "sandbox";
}

std::string inContentFolder(const std::filesystem::path& dir, const std::string& error) {
  const std::string folder = dir.string() + "/";
  std::string lines = folder + error;
  // A folder is put after each line break that has text behind it: for the folder "d", "a\nb"
  // becomes "d/a\nd/b". A break at the very end gets none, so no line holding just the folder
  // appears.
  for (size_t at = lines.find('\n'); at != std::string::npos && at + 1 < lines.size(); at = lines.find('\n', at + 1))
    lines.insert(at + 1, folder);
  return lines;
}

}  // namespace runner
