#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/script.h"
#include "engine/base/delegate.h"

namespace engine {
class Engine;
class Component;
class FramePresenter;
class GameObject;
class HeadlessPlatform;
class RecordingAudioDevice;
class Registry;
enum class Voice : uint32_t;
namespace log {
class Capture;
}
}  // namespace engine

namespace runner {

class InputRecorder;

/// Receives each line the interpreter prints itself (the dump and dump-object lines).
using Output = engine::Delegate<void(std::string_view)>;

/// What a script runs against.
struct Session {
  /// A launched engine.
  engine::Engine& engine;
  /// The platform that steps it and feeds it input.
  engine::HeadlessPlatform& platform;
  /// The component types: fields for dump-object and expect, operations for call.
  const engine::Registry& registry;
  /// The session's log; expect-log reads it.
  engine::log::Capture& log;
  /// Receives the dump lines; it must be bound when the script dumps.
  Output output;
  /// Receives the input and time commands as they run; may be null.
  InputRecorder* recorder = nullptr;
  /// The window that shows the frames (and takes screenshots); null when headless.
  engine::FramePresenter* presenter = nullptr;
  /// The device that records the sounds started, for expect-sound; null when a real device
  /// plays them.
  const engine::RecordingAudioDevice* sounds = nullptr;
};

/// Runs script commands on a launched engine. Time moves only through the commands: every frame
/// step has the platform's fixed length, in a window too, so a script gives the same frames in
/// both.
class Interpreter {
 public:
  /// An interpreter over `session`, whose parts must outlive it.
  explicit Interpreter(const Session& session) : s_(session) {}

  /// Runs the commands in order until the end, a `quit`, or the game asking to quit (status 0),
  /// or until a command fails (status 1, after one error line "script:LINE: problem").
  int run(const Script& script);

  /// The `dump-object` value of an object.
  nlohmann::ordered_json describe(const engine::GameObject& object) const;
  /// One component as dump-object prints it: type, enabled, then its fields in registration
  /// order.
  nlohmann::ordered_json describe(const engine::Component& component) const;

 private:
  bool execute(const Command& c);
  bool fail(const Command& c, const std::string& problem) const;
  // One frame step; false once the game has asked to quit.
  bool frame();
  bool frames(uint64_t count);
  bool wait(const Command& c);
  bool untilScene(const Command& c);
  bool sceneReached(const std::string& name) const;
  bool pointAtObject(const Command& c);
  bool screenshot(const Command& c);
  bool call(const Command& c);
  bool dumpObject(const Command& c);
  bool expect(const Command& c);
  bool expectDump(const Command& c);
  bool expectSave(const Command& c);
  bool expectSound(const Command& c);
  // "by the command of line N": which command the log and sound checks look at.
  std::string windowName() const;
  static bool matches(const nlohmann::ordered_json& actual, const std::string& text);
  void print(const nlohmann::ordered_json& line) const;

  Session s_;
  bool quitting_ = false;
  // What expect-log looks at: the log lines from this index on, written by the command of this
  // script line (0: none ran yet).
  size_t logWindowStart_ = 0;
  int logWindowLine_ = 0;
  // What expect-sound looks at: the voices started by that same command, from this id on.
  engine::Voice soundWindowStart_{};
};

}  // namespace runner
