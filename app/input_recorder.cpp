/*
 * Writes each command as one script line and flushes it at once. Frame steps are only counted, and
 * every command goes through `write`, which first puts out the pending count, so the script keeps
 * the order of events.
 */
#include "app/input_recorder.h"

#include "app/script.h"

namespace runner {

void InputRecorder::comment(std::string_view text) { write("# " + std::string(text)); }

void InputRecorder::pointer(double x, double y) { write("pointer " + formatNumber(x) + " " + formatNumber(y)); }

void InputRecorder::down() { write("down"); }

void InputRecorder::up() { write("up"); }

void InputRecorder::key(engine::Key key) { write("key " + std::string(engine::keyName(key))); }

void InputRecorder::hold(engine::Key key) { write("hold " + std::string(engine::keyName(key))); }

void InputRecorder::release(engine::Key key) { write("release " + std::string(engine::keyName(key))); }

void InputRecorder::call(const std::vector<std::string>& words) {
  std::string line = "call";
  for (const std::string& word : words) line += " " + word;
  write(line);
}

// Returns early at zero, so no "frames 0" is written and a repeated call is harmless.
void InputRecorder::finish() {
  if (pendingFrames_ == 0) return;
  out_ << "frames " + std::to_string(pendingFrames_) + "\n";
  pendingFrames_ = 0;
  out_.flush();
}

void InputRecorder::write(const std::string& line) {
  // After `frames(3)`, a `down()` gives "frames 3" and then "down"; the other order would replay
  // the press too early.
  finish();
  out_ << line << '\n';
  out_.flush();
}

}  // namespace runner
