/*
 * Builds and writes one line about a crash, using a single static State that the handlers can
 * reach. The constructor fills in the identity and then installs the handlers; `logTo` and the
 * notes add the log file and the position while the game runs. A fatal signal and std::terminate
 * both lead to `report`, which writes the line to standard error and the log. The destructor
 * undoes the installation.
 */
#include "app/crash_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/time/clock.h"

namespace runner {
namespace {

struct FatalSignal {
  int number;
  const char* what;
};
constexpr std::array<FatalSignal, 5> kFatalSignals = {{{SIGSEGV, "crashed: invalid memory access (SIGSEGV)"},
                                                       {SIGBUS, "crashed: bus error (SIGBUS)"},
                                                       {SIGFPE, "crashed: arithmetic fault (SIGFPE)"},
                                                       {SIGILL, "crashed: illegal instruction (SIGILL)"},
                                                       {SIGABRT, "aborted (SIGABRT)"}}};

// Everything the handlers read is prepared before a crash: a signal handler may not allocate.
struct State {
  bool installed = false;
  std::string identity;  // "; adventure VERSION; content FOLDER"
  // Entry i is the action that kFatalSignals[i] had before; installing, restoring and the handler
  // all rely on the shared index.
  std::array<struct sigaction, kFatalSignals.size()> previous{};
  std::terminate_handler previousTerminate = nullptr;
  std::FILE* logFile = nullptr;
  std::atomic<int> scriptLine{0};
  std::atomic<const engine::Clock*> clock{nullptr};
  std::atomic_flag reporting{};
};
State state;

// Appends `text` to `out` (of `size` bytes, `used` so far), cutting what does not fit.
void append(char* out, size_t size, size_t& used, const char* text) {
  // Stops one byte short of the buffer's end, which leaves room for the line break that `report`
  // adds even when the text is cut.
  for (; *text && used + 1 < size; ++text) out[used++] = *text;
}

void appendNumber(char* out, size_t size, size_t& used, uint64_t number) {
  // The digits come out lowest first, so 407 is stored as 7, 0, 4 and then copied backwards. The
  // largest 64-bit number has 20 digits, so 24 bytes are enough.
  char digits[24];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number);
  while (count && used + 1 < size) out[used++] = digits[--count];
}

void writeAll(int fd, const char* text, size_t size) {
  while (size) {
    // A write may take only part of the text, so the rest is tried again; an error or a zero
    // result gives up, as a crashing process has nowhere to report it.
    const ssize_t written = ::write(fd, text, size);
    if (written <= 0) return;
    text += written;
    size -= static_cast<size_t>(written);
  }
}

// Writes the crash line once, with only async-signal-safe calls.
void report(const char* what) {
  // The flag is not cleared again, so a second fault, in another thread or while this line is
  // being written, adds no second line.
  if (state.reporting.test_and_set()) return;
  char line[1024];
  size_t used = 0;
  append(line, sizeof line, used, "[fatal] ");
  append(line, sizeof line, used, what);
  append(line, sizeof line, used, state.identity.c_str());
  // A script line takes precedence over the frame; with neither a script line nor a clock the
  // position is left out.
  if (const int scriptLine = state.scriptLine.load(); scriptLine > 0) {
    append(line, sizeof line, used, "; at script line ");
    appendNumber(line, sizeof line, used, static_cast<uint64_t>(scriptLine));
  } else if (const engine::Clock* clock = state.clock.load()) {
    append(line, sizeof line, used, "; at frame ");
    appendNumber(line, sizeof line, used, clock->frameCount());
  }
  line[used++] = '\n';
  writeAll(STDERR_FILENO, line, used);
  if (state.logFile) writeAll(::fileno(state.logFile), line, used);
}

void onFatalSignal(int number) {
  const char* what = "crashed";
  for (size_t i = 0; i < kFatalSignals.size(); ++i)
    if (kFatalSignals[i].number == number) {
      what = kFatalSignals[i].what;
      // The process dies of the signal as it would have, after the line (a core dump included).
      ::sigaction(number, &state.previous[i], nullptr);
    }
  report(what);
  // The signal is blocked while its handler runs, so this one stays pending and reaches the
  // restored action once the handler returns.
  std::raise(number);
}

[[noreturn]] void onTerminate() {
  std::string what = "terminated";
  if (const std::exception_ptr current = std::current_exception()) {
    // Rethrowing is the way to get at the exception's message from the pointer; what does not
    // derive from std::exception has no text to add.
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      what = std::string("terminated by an uncaught exception: ") + e.what();
    } catch (...) {
      what = "terminated by an uncaught exception";
    }
  }
  report(what.c_str());
  // The abort that follows is the terminate's own, already reported.
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

}  // namespace

CrashReport::CrashReport(const char* version, const std::filesystem::path& contentFolder) {
  if (state.installed) return;
  state.installed = true;
  // Must be complete before the handlers go in below, as they read it.
  state.identity = std::string("; adventure ") + version + "; content " + contentFolder.string();
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i].number, &action, &state.previous[i]);
  state.previousTerminate = std::set_terminate(onTerminate);
}

CrashReport::~CrashReport() {
  if (!state.installed) return;
  std::set_terminate(state.previousTerminate);
  for (size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i].number, &state.previous[i], nullptr);
  // The logger has to let go of the file before it is closed, or a later log line would write to a
  // closed stream.
  engine::log::copyTo(nullptr);
  if (state.logFile) std::fclose(state.logFile);
  state.logFile = nullptr;
  state.scriptLine = 0;
  state.installed = false;
}

void CrashReport::logTo(const std::filesystem::path& dataFolder) {
  // Does nothing without an installed report, or when a log is already open.
  if (!state.installed || state.logFile) return;
  std::error_code ignored;
  std::filesystem::create_directories(dataFolder, ignored);
  const std::filesystem::path current = dataFolder / "adventure.log";
  // Opening with "w" empties the file, so the last run's log is moved away first. The error is
  // ignored because a first run has nothing to move.
  std::filesystem::rename(current, dataFolder / "adventure.previous.log", ignored);
  state.logFile = std::fopen(current.c_str(), "w");
  if (!state.logFile) {
    engine::log::error("cannot write the log file \"" + current.string() + "\"; the log stays on screen only");
    return;
  }
  ::fcntl(::fileno(state.logFile), F_SETFD, FD_CLOEXEC);
  engine::log::copyTo(state.logFile);
}

void CrashReport::noteScriptLine(int line) { state.scriptLine.store(line, std::memory_order_relaxed); }

CrashReport::ClockWatch::ClockWatch(const engine::Clock& clock) { state.clock.store(&clock); }

CrashReport::ClockWatch::~ClockWatch() { state.clock.store(nullptr); }

}  // namespace runner
