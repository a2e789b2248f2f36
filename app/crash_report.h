#pragma once

#include <filesystem>

namespace engine {
class Clock;
}

namespace runner {

/// Leaves a readable line when the process dies: a fatal signal (a bad memory access, an abort,
/// an arithmetic or instruction fault) or std::terminate writes "[fatal] WHAT; adventure VERSION;
/// content FOLDER; at script line N | at frame N" to standard error and to the run's log file,
/// then lets the process die as it would have. Only the runner's process installs it; everything
/// else works the same without one (the notes below then do nothing).
class CrashReport {
 public:
  /// Installs the handlers, naming `version` and `contentFolder` in the line. One at a time.
  CrashReport(const char* version, const std::filesystem::path& contentFolder);
  /// Puts the previous handlers back and closes the log file.
  ~CrashReport();
  CrashReport(const CrashReport&) = delete;
  CrashReport& operator=(const CrashReport&) = delete;

  /// Starts the run's log file in `dataFolder` ("adventure.log"; the previous run's becomes
  /// "adventure.previous.log", so the last two runs are kept): every log line is copied there,
  /// and so is the crash line. An unwritable folder leaves the log on screen only.
  static void logTo(const std::filesystem::path& dataFolder);
  /// The script line being run, named by the crash line (0: none).
  static void noteScriptLine(int line);

  /// While alive, the crash line names the frame of `clock` when no script line runs.
  class ClockWatch {
   public:
    explicit ClockWatch(const engine::Clock& clock);
    ~ClockWatch();
    ClockWatch(const ClockWatch&) = delete;
    ClockWatch& operator=(const ClockWatch&) = delete;
  };
};

}  // namespace runner
