#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input.h"

namespace runner {

/// What a script line asks for.
enum class Op {
  Frames,
  Wait,
  UntilScene,
  Pointer,
  Down,
  Up,
  Tap,
  TapObject,
  HoverObject,
  Key,
  Hold,
  Release,
  Call,
  Dump,
  DumpObject,
  ExpectLog,
  Expect,
  ExpectDump,
  ExpectSave,
  ExpectSound,
  Screenshot,
  Quit
};

/// The checks: they look at the game and change nothing.
bool isExpectation(Op op);

/// One parsed script line. Which members are set depends on the operation:
///
/// | op                                      | members                                          |
/// |-----------------------------------------|--------------------------------------------------|
/// | frames                                  | count                                            |
/// | wait                                    | seconds                                          |
/// | until-scene                             | words = {NAME}, seconds (10 unless given)        |
/// | pointer, tap                            | x, y                                             |
/// | tap-object, hover-object, dump-object   | words = {PATH}                                   |
/// | key, hold, release                      | key                                              |
/// | call                                    | words = {PATH, COMPONENT, OPERATION[, ARG]}      |
/// | expect-log                              | words = {TEXT}                                   |
/// | expect                                  | words = {PATH, FIELD, VALUE}                     |
/// | expect-dump                             | words = {FIELD, VALUE}                           |
/// | expect-save                             | words = {POINTER, VALUE}                         |
/// | expect-sound                            | words = {CLIP}                                   |
/// | screenshot                              | words = {FILE}                                   |
struct Command {
  Op op = Op::Quit;
  /// Line number in the script, from 1.
  int line = 0;
  /// Names, paths and free text, in the order the line gives them.
  std::vector<std::string> words;
  /// Number of frame steps.
  uint64_t count = 0;
  /// Seconds of game time to wait, or the time limit of until-scene.
  double seconds = 0;
  /// Screen pixel of pointer and tap.
  double x = 0, y = 0;
  /// The key of `key`, `hold` and `release`.
  engine::Key key = engine::Key::Space;
};

/// A parsed script: its commands in order.
using Script = std::vector<Command>;

/// The script name of an operation ("until-scene").
std::string_view opName(Op op);

/// The most commands a script may hold, its repeat blocks unrolled.
inline constexpr size_t kMaxCommands = 100000;

/// Parses a whole script. One command per line; blank lines are skipped; a `#` at the start of
/// a line or after a space or tab starts a comment (so `"#FF0000"` in a value is kept). The last
/// argument of `call` and of the four checks is the rest of the line, spaces included.
/// The lines between `repeat N` and its `end` (blocks nest) are put into the script N times, each
/// command keeping its own line number.
/// On the first bad line returns false with `error` set to "script:LINE: problem".
bool parseScript(std::string_view text, Script& script, std::string& error);

/// A number in the shortest form that reads back as the same value ("0.5", "120"), independent
/// of the locale; used wherever the runner writes numbers into script text.
std::string formatNumber(double value);

}  // namespace runner
