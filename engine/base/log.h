#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

/// Severity of a log line.
enum class Level { Info, Error, Trace };

/// One written line, as a capture keeps it.
struct Line {
  Level level;
  std::string text;
};

// Every line is written and captured with its control characters (NUL, line breaks) shown as
// \xNN, so that a text from a file can neither cut a line short nor add one.

/// Sends the printed lines to `stream` (standard output until changed): a scripted run prints its
/// log among its dump lines, a player's run keeps its diagnostics on standard error.
void printTo(std::FILE* stream);
/// Also appends every line, printed or only captured, to `file` (the run's log file); null stops.
void copyTo(std::FILE* file);
/// Takes the printed lines instead of the stream: the platform's own log (SDL_Log, which reaches
/// the phone's log), given each line's level and its escaped text.
using Sink = void (*)(Level level, std::string_view text);
/// Sends the printed lines to `sink` (null: to the stream again).
void setSink(Sink sink);

/// Writes an informational line ("[info] TEXT", printed).
void info(std::string_view text);
/// Writes an error line ("[error] TEXT", printed).
void error(std::string_view text);
/// Writes each line of `text` as an error line: a loader's report of every problem it found,
/// whose lines already show their control characters.
void errorLines(std::string_view text);
/// `text` with every control character (a NUL, a line break, an escape) shown as \xNN, as
/// written lines show it: a text from a file can neither cut a line short nor add one.
std::string escaped(std::string_view text);
/// Writes a diagnostic line ("[trace] TEXT"), for the runner's --trace.
void trace(std::string_view text);

/// While alive, every line is also kept here, and printing can be silenced; tests and the
/// runner's expect-log read it. Captures nest: the innermost one receives the lines.
class Capture {
 public:
  explicit Capture(bool print = false);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  /// True when some line written since `from` contains `needle`.
  bool contains(std::string_view needle, size_t from = 0) const;
  /// Every line joined by newlines, each prefixed by its level, for test failure messages.
  std::string text() const;
  void clear() { lines_.clear(); }

 private:
  friend void write(Level, std::string_view);
  std::vector<Line> lines_;
  bool print_;
  Capture* outer_;
};

void write(Level level, std::string_view text);

}  // namespace engine::log
