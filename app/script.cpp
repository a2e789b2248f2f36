/*
 * Turns script text into a flat list of commands, one pass from top to bottom. Each line loses its
 * comment and outer blanks, gives up its first word as the command name, and passes the remainder
 * to an argument parser that fills in the command. The helpers share one view of the unread text:
 * taking a word shortens it, so the order of calls decides which argument is which. Repeat blocks
 * are unrolled while parsing, so no loop reaches the finished list. Problems travel back as text,
 * empty meaning success, and the first one ends the parse.
 */
#include "app/script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/number_text.h"

namespace runner {
namespace {

// Read both ways: by name when parsing and by operation in `opName`. The array's size is written
// out, so a new operation needs its row here and a larger count; a count larger than the rows
// would leave an entry with an empty name.
constexpr std::array<std::pair<std::string_view, Op>, 22> kOps = {{
    {"frames", Op::Frames},
    {"wait", Op::Wait},
    {"until-scene", Op::UntilScene},
    {"pointer", Op::Pointer},
    {"down", Op::Down},
    {"up", Op::Up},
    {"tap", Op::Tap},
    {"tap-object", Op::TapObject},
    {"hover-object", Op::HoverObject},
    {"key", Op::Key},
    {"hold", Op::Hold},
    {"release", Op::Release},
    {"call", Op::Call},
    {"dump", Op::Dump},
    {"dump-object", Op::DumpObject},
    {"expect-log", Op::ExpectLog},
    {"expect", Op::Expect},
    {"expect-dump", Op::ExpectDump},
    {"expect-save", Op::ExpectSave},
    {"expect-sound", Op::ExpectSound},
    {"screenshot", Op::Screenshot},
    {"quit", Op::Quit},
}};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// The carriage return is dropped only at the back, which lets files with CRLF line ends parse like
// the others.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && (isSpace(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The line without its comment: `#` counts only at the start or after a space or tab.
std::string_view stripComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || isSpace(line[i - 1]))) return line.substr(0, i);
  return line;
}

// Takes the next space-separated word off the front of `rest`.
std::string_view nextWord(std::string_view& rest) {
  // Trimming before and after the word means that `rest` is empty exactly when no argument is
  // left, which the callers test for.
  rest = trim(rest);
  size_t end = 0;
  while (end < rest.size() && !isSpace(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  rest = trim(rest.substr(end));
  return word;
}

// Accepts finite numbers only, and leaves `value` alone on failure.
bool parseNumber(std::string_view word, double& value) {
  double read = 0;
  if (!engine::parseNumber(word, read) || !std::isfinite(read)) return false;
  value = read;
  return true;
}

// The whole word must be digits: "3x" stops early and fails, as do "-1", an empty word and a
// number too big for 64 bits. `value` may already be changed when this returns false.
bool parseCount(std::string_view word, uint64_t& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return !word.empty() && ec == std::errc() && end == word.data() + word.size();
}

// A word from the script in double quotes, for an error line: at most a few hundred bytes of it
// (whole UTF-8 characters), so a huge line is never echoed whole.
std::string inQuotes(std::string_view s) {
  constexpr size_t kMax = 200;
  if (s.size() <= kMax) return "\"" + std::string(s) + "\"";
  // Steps back while the first byte left out is a UTF-8 continuation byte. With a two-byte
  // character at bytes 199 and 200, the cut moves from 200 to 199 and the character is left out
  // whole.
  size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(s.substr(0, cut)) + "\"...";
}

// Pointer positions beyond this are refused: far outside any screen, and still exact as floats.
constexpr double kMaxPointerPixels = 1e6;

// Parses the arguments after the command name; returns the problem, or an empty string.
std::string parseArguments(Command& c, std::string_view name, std::string_view rest) {
  const std::string usage = std::string(name) + ": ";
  auto word = [&rest] { return std::string(nextWord(rest)); };

  // Cases that `break` go on to the check for leftover words after the switch; those whose last
  // argument is free text return early, since for them the rest of the line belongs to the
  // command.
  switch (c.op) {
    case Op::Frames: {
      const std::string n = word();
      if (n.empty()) return usage + "expected the number of frames";
      if (!parseCount(n, c.count)) return usage + "expected a whole number of frames, got " + inQuotes(n);
      break;
    }
    case Op::Wait: {
      const std::string s = word();
      if (s.empty()) return usage + "expected the number of seconds";
      if (!parseNumber(s, c.seconds) || c.seconds < 0)
        return usage + "expected a number of seconds (0 or more), got " + inQuotes(s);
      break;
    }
    case Op::UntilScene: {
      const std::string scene = word();
      if (scene.empty()) return usage + "expected a scene name";
      c.words.push_back(scene);
      // The default is set before the optional limit is read, so a missing word keeps 10 seconds.
      c.seconds = 10;
      const std::string s = word();
      if (!s.empty() && (!parseNumber(s, c.seconds) || c.seconds <= 0))
        return usage + "expected a time limit in seconds (more than 0), got " + inQuotes(s);
      break;
    }
    case Op::Pointer:
    case Op::Tap: {
      const std::string x = word(), y = word();
      // Words are taken in order, so a missing X leaves Y empty too and one test covers both.
      if (y.empty()) return usage + "expected X Y (screen pixels)";
      if (!parseNumber(x, c.x)) return usage + "X is not a number: " + inQuotes(x);
      if (!parseNumber(y, c.y)) return usage + "Y is not a number: " + inQuotes(y);
      if (std::abs(c.x) > kMaxPointerPixels || std::abs(c.y) > kMaxPointerPixels)
        return usage + "the position is out of range (at most 1000000 pixels either way)";
      break;
    }
    case Op::TapObject:
    case Op::HoverObject:
    case Op::DumpObject:
    case Op::Screenshot: {
      const std::string w = word();
      if (w.empty()) return usage + (c.op == Op::Screenshot ? "expected a file name" : "expected an object path");
      c.words.push_back(w);
      break;
    }
    case Op::Key:
    case Op::Hold:
    case Op::Release: {
      const std::string k = word();
      if (k.empty()) return usage + "expected a key name";
      const std::optional<engine::Key> key = engine::keyFromName(k);
      if (!key) return usage + "unknown key " + inQuotes(k);
      c.key = *key;
      break;
    }
    case Op::Call: {
      // Pushes three words even when the line is shorter; a missing one is empty, and then so is
      // the third, which the next line tests.
      for (int i = 0; i < 3; ++i) c.words.push_back(word());
      if (c.words[2].empty()) return usage + "expected PATH COMPONENT OPERATION [ARG]";
      // The argument is added only when present, so `words` holds three or four entries and its
      // size tells whether one was given.
      if (!rest.empty()) c.words.emplace_back(rest);
      return {};
    }
    case Op::ExpectLog:
      if (rest.empty()) return usage + "expected the text to look for";
      c.words.emplace_back(rest);
      return {};
    case Op::ExpectSound:
      c.words.push_back(word());
      if (c.words[0].empty()) return usage + "expected the clip's name";
      break;
    case Op::Expect: {
      c.words.push_back(word());
      c.words.push_back(word());
      if (rest.empty()) return usage + "expected PATH FIELD VALUE";
      c.words.emplace_back(rest);
      return {};
    }
    case Op::ExpectDump:
    case Op::ExpectSave: {
      c.words.push_back(word());
      if (rest.empty()) return usage + (c.op == Op::ExpectDump ? "expected FIELD VALUE" : "expected POINTER VALUE");
      c.words.emplace_back(rest);
      return {};
    }
    case Op::Down:
    case Op::Up:
    case Op::Dump:
    case Op::Quit:
      break;
  }
  if (!rest.empty()) return usage + "unexpected " + inQuotes(rest);
  return {};
}

}  // namespace

bool isExpectation(Op op) {
  return op == Op::Expect || op == Op::ExpectLog || op == Op::ExpectDump || op == Op::ExpectSave ||
         op == Op::ExpectSound;
}

// The view points at a string literal in the table, so it stays valid; an operation without a row
// gives an empty view.
std::string_view opName(Op op) {
  for (const auto& [name, value] : kOps)
    if (value == op) return name;
  return {};
}

// On failure `script` keeps the commands read before the bad line; on success `error` is not
// touched.
bool parseScript(std::string_view text, Script& script, std::string& error) {
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first command's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  script.clear();
  // The open repeat blocks, innermost last: where the body starts, how often it runs, its line.
  struct Block {
    size_t start;
    uint64_t count;
    int line;
  };
  std::vector<Block> blocks;
  int lineNumber = 0;
  // Takes the line as an argument because repeat errors found later point back to the line that
  // opened the block.
  auto failAt = [&](int line, const std::string& problem) {
    error = "script:" + std::to_string(line) + ": " + problem;
    return false;
  };
  while (!text.empty()) {
    ++lineNumber;
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);

    std::string_view rest = trim(stripComment(line));
    if (rest.empty()) continue;
    const std::string_view name = nextWord(rest);
    if (name == "repeat") {
      const std::string n(nextWord(rest));
      uint64_t count = 0;
      if (!parseCount(n, count) || count == 0 || !rest.empty())
        return failAt(lineNumber, "repeat: expected a whole number of runs (1 or more), got " + inQuotes(n));
      // Keeps an index, not a pointer, because the list may reallocate as the body is added.
      blocks.push_back({script.size(), count, lineNumber});
      continue;
    }
    if (name == "end") {
      if (blocks.empty()) return failAt(lineNumber, "end: no repeat is open");
      if (!rest.empty()) return failAt(lineNumber, "end: unexpected " + inQuotes(rest));
      const Block block = blocks.back();
      blocks.pop_back();
      const size_t body = script.size() - block.start;
      // Dividing instead of multiplying avoids overflow with a huge count. A 40-command body alone
      // in the script leaves room for (100000 - 40) / 40 = 2499 more copies, so `repeat 2500`
      // passes and 2501 fails.
      if (body > 0 && block.count - 1 > (kMaxCommands - script.size()) / body)
        return failAt(block.line,
                      "repeat: the script would run more than " + std::to_string(kMaxCommands) + " commands");
      // Starts at 1 because the body's first run is already in the list. Inner blocks close first,
      // so an outer body is copied with its inner repeats already unrolled.
      for (uint64_t run = 1; run < block.count; ++run)
        for (size_t i = 0; i < body; ++i) script.push_back(script[block.start + i]);
      continue;
    }
    Command command;
    command.line = lineNumber;
    bool known = false;
    for (const auto& [opText, op] : kOps)
      if (opText == name) {
        command.op = op;
        known = true;
      }
    const std::string problem = known ? parseArguments(command, name, rest) : "unknown command " + inQuotes(name);
    if (!problem.empty()) return failAt(lineNumber, problem);
    if (script.size() >= kMaxCommands)
      return failAt(lineNumber, "the script has more than " + std::to_string(kMaxCommands) + " commands");
    script.push_back(std::move(command));
  }
  if (!blocks.empty()) return failAt(blocks.back().line, "repeat: no end closes it");
  return true;
}

std::string formatNumber(double value) {
  // The shortest form of a double takes at most 24 characters, so the conversion always fits and
  // its error code needs no check.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), written.ptr);
}

}  // namespace runner
