#pragma once

#include <cstdio>

namespace runner {

/// A stream on the standard error the process started with, which stays open while a
/// QuietStandardError silences the libraries: the runner's own diagnostics go there.
std::FILE* diagnostics();

/// While alive, the process's standard error goes nowhere: the display and sound libraries write
/// their own start-up messages (a missing sound card, an unset runtime folder) straight to it,
/// and a player has no use for them. Does nothing when made with `quiet` false (--verbose).
class QuietStandardError {
 public:
  explicit QuietStandardError(bool quiet);
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;  // the duplicate of the real standard error while it is redirected
};

}  // namespace runner
