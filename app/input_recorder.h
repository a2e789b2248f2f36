#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input.h"

namespace runner {

/// Writes a session's input as a script that replays it: the commands that drive input and time
/// (pointer, down, up, key, call, frames) in the order they happened, each run of frame steps
/// written as one `frames N`. Every command is written out as soon as the next one arrives, so a
/// session that ends badly still leaves its input behind.
class InputRecorder {
 public:
  /// Writes the script to `out`, which must outlive the recorder.
  explicit InputRecorder(std::ostream& out) : out_(out) {}
  ~InputRecorder() { finish(); }
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  /// Writes a `#` comment line (what the session ran on).
  void comment(std::string_view text);
  /// Frame steps that ran.
  void frames(uint64_t count) { pendingFrames_ += count; }
  /// The pointer moved to a screen pixel.
  void pointer(double x, double y);
  /// The primary button went down.
  void down();
  /// The primary button went up.
  void up();
  /// A key was pressed.
  void key(engine::Key key);
  /// A key went down and is held.
  void hold(engine::Key key);
  /// A held key came up.
  void release(engine::Key key);
  /// A bindable operation invoked from outside: PATH COMPONENT OPERATION [ARG].
  void call(const std::vector<std::string>& words);
  /// Writes the frames not yet written; the session has ended.
  void finish();

 private:
  void write(const std::string& line);

  std::ostream& out_;
  uint64_t pendingFrames_ = 0;
};

}  // namespace runner
