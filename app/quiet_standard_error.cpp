/*
 * Keeps a private duplicate of standard error for the runner while descriptor 2 points at
 * /dev/null. The duplicate is made on the first diagnostics() call and then kept, so that call
 * must come before any redirect.
 */
#include "app/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace runner {

std::FILE* diagnostics() {
  static std::FILE* const stream = [] {
    const int copy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    std::FILE* opened = copy >= 0 ? ::fdopen(copy, "w") : nullptr;
    return opened ? opened : stderr;
  }();
  return stream;
}

QuietStandardError::QuietStandardError(bool quiet) {
  if (!quiet) return;
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  // Text still buffered belongs to the old target, so it is flushed before the switch.
  std::fflush(stderr);
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
  ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace runner
