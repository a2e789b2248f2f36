/*
 * Runs a parsed script against a launched engine, one command after another, and turns the outcome
 * into a process status. Each command passes through one switch, which feeds input to the
 * platform, steps frames, prints JSON lines, or checks state. Time moves through a single frame
 * step, which keeps the presenter, the platform and the recorder in step and notes when the game
 * asks to quit. Checks see objects through the same JSON form that the dumps print, so a value
 * copied from a dump can serve as an expected value. Log and sound checks depend on marks set
 * before the latest command that is not a check.
 */
#include "app/interpreter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/crash_report.h"
#include "app/input_recorder.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/base/log.h"
#include "engine/base/quote.h"
#include "engine/engine.h"
#include "engine/platform/frame_presenter.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/reflect/registry.h"
#include "engine/render/png_writer.h"
#include "engine/render/screen_centre.h"
#include "engine/render/software_rasterizer.h"

namespace runner {
namespace {

using Json = nlohmann::ordered_json;

Json vector3(engine::Vec3 v) {
  return Json::array({engine::jsonNumber(v.x), engine::jsonNumber(v.y), engine::jsonNumber(v.z)});
}

// The registry's JSON in the runner's fixed key order, with every float in its shortest form:
// the registry's numbers that are not whole come from float fields, and would otherwise print as
// the nearest double (0.10000000149011612 for 0.1).
Json ordered(const nlohmann::json& value) {
  // Recurses through objects and arrays, so a float nested at any depth also gets its shortest
  // form.
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      Json out = Json::object();
      // nlohmann::json sorts its object keys, so a nested object comes out alphabetically, and the
      // ordered result then keeps that order.
      for (const auto& [key, item] : value.items()) out[key] = ordered(item);
      return out;
    }
    case nlohmann::json::value_t::array: {
      Json out = Json::array();
      for (const nlohmann::json& item : value) out.push_back(ordered(item));
      return out;
    }
    case nlohmann::json::value_t::number_float:
      // Going back through float is what drops the false digits: 0.10000000149011612 becomes the
      // float 0.1 again and prints as 0.1, which also lets an expected text of 0.1 compare equal.
      return engine::jsonNumber(value.get<float>());
    case nlohmann::json::value_t::number_integer:
      return value.get<int64_t>();
    case nlohmann::json::value_t::number_unsigned:
      return value.get<uint64_t>();
    case nlohmann::json::value_t::boolean:
      return value.get<bool>();
    case nlohmann::json::value_t::string:
      return value.get<std::string>();
    // Null lands here, as does any kind that has no case above.
    default:
      return nullptr;
  }
}

// The part of a seconds comparison that float frame times cannot hit exactly: 1/50 s as a float
// is a little under 0.02, so fifty steps fall short of one second by a few parts in a billion.
double slack(double seconds) { return seconds * 1e-6 + 1e-9; }

}  // namespace

// A quit is not a failure: it ends the loop with status 0 and leaves the remaining commands unrun.
// Only a command that returns false gives status 1.
int Interpreter::run(const Script& script) {
  for (const Command& c : script) {
    // expect-log and expect-sound look at what the last command other than a check logged and
    // started.
    if (!isExpectation(c.op)) {
      logWindowStart_ = s_.log.lines().size();
      logWindowLine_ = c.line;
      if (s_.sounds) soundWindowStart_ = s_.sounds->nextVoice();
    }
    CrashReport::noteScriptLine(c.line);
    // Failure is tested before the quit flag, so a command that fails gives status 1 whatever the
    // flag says.
    if (!execute(c)) return 1;
    if (quitting_) break;
  }
  CrashReport::noteScriptLine(0);
  return 0;
}

// Returns false so that a caller can report and give up in one expression, as in `return
// fail(...)` or `ok || fail(...)`.
bool Interpreter::fail(const Command& c, const std::string& problem) const {
  engine::log::error("script:" + std::to_string(c.line) + ": " + std::string(opName(c.op)) + ": " + problem);
  return false;
}

// The presenter wraps the platform's step, so its two calls must stay on either side of it. The
// recorder counts the frame even when that frame made the game quit.
bool Interpreter::frame() {
  if (s_.presenter) s_.presenter->beforeStep(s_.engine);
  s_.platform.frame();
  if (s_.presenter) s_.presenter->afterStep(s_.engine);
  if (s_.recorder) s_.recorder->frames(1);
  quitting_ = s_.engine.quitRequested();
  return !quitting_;
}

// Stops at the first frame after which the game wants to quit; a count of 0 steps nothing and
// returns true.
bool Interpreter::frames(uint64_t count) {
  for (uint64_t i = 0; i < count; ++i)
    if (!frame()) return false;
  return true;
}

// The result says only whether the command failed. A quit travels separately in `quitting_`, which
// is why commands cut short by it still return true.
bool Interpreter::execute(const Command& c) {
  engine::HeadlessPlatform& platform = s_.platform;
  InputRecorder* recorder = s_.recorder;
  switch (c.op) {
    case Op::Frames:
      // The result is dropped on purpose: false here means a quit, which `run` reads from
      // `quitting_`.
      frames(c.count);
      return true;
    case Op::Wait:
      return wait(c);
    case Op::UntilScene:
      return untilScene(c);
    case Op::Pointer:
      platform.movePointer({static_cast<float>(c.x), static_cast<float>(c.y)});
      if (recorder) recorder->pointer(c.x, c.y);
      return true;
    case Op::Down:
      platform.buttonDown();
      if (recorder) recorder->down();
      return true;
    case Op::Up:
      platform.buttonUp();
      if (recorder) recorder->up();
      return true;
    case Op::Tap:
      // A tap takes two frames, one with the button down and one after its release, so the game
      // gets a step in each state. The record comes out in the same order: pointer, down, one
      // frame, up, one frame.
      platform.movePointer({static_cast<float>(c.x), static_cast<float>(c.y)});
      platform.buttonDown();
      if (recorder) {
        recorder->pointer(c.x, c.y);
        recorder->down();
      }
      // When the game quits during the press, the release is neither sent nor recorded, and the
      // command still counts as done.
      if (!frame()) return true;
      platform.buttonUp();
      if (recorder) recorder->up();
      frame();
      return true;
    case Op::Key:
      platform.pressKey(c.key);
      if (recorder) recorder->key(c.key);
      return true;
    case Op::Hold:
      platform.holdKey(c.key);
      if (recorder) recorder->hold(c.key);
      return true;
    case Op::Release:
      platform.releaseKey(c.key);
      if (recorder) recorder->release(c.key);
      return true;
    case Op::Call:
      return call(c);
    case Op::Dump:
      print(Json{{"dump", s_.engine.dumpFields().dump(s_.engine)}});
      return true;
    case Op::DumpObject:
      return dumpObject(c);
    case Op::ExpectLog:
      if (s_.log.contains(c.words[0], logWindowStart_)) return true;
      return fail(c, "no log line containing " + engine::quote(c.words[0]) + " was written " + windowName());
    case Op::ExpectSound:
      return expectSound(c);
    case Op::Expect:
      return expect(c);
    case Op::ExpectDump:
      return expectDump(c);
    case Op::ExpectSave:
      return expectSave(c);
    case Op::TapObject:
    case Op::HoverObject:
      return pointAtObject(c);
    case Op::Screenshot:
      return screenshot(c);
    case Op::Quit:
      quitting_ = true;
      return true;
  }
  // Reached only if `op` holds a value that no case names.
  return true;
}

// Waits in game time, which the time scale affects, and watches unscaled time beside it for the
// limit. Both are read from the engine's clock, so the limit depends on the frames stepped and not
// on how fast the machine runs them.
bool Interpreter::wait(const Command& c) {
  const engine::Clock& clock = s_.engine.clock();
  const double start = clock.time(), realStart = clock.unscaledTime();
  // A time scale of 0 stops game time; give up instead of stepping forever.
  const double realLimit = std::max(10.0, 10 * c.seconds);
  // For a wait of 1 s the loop ends at about 0.999999 s, so fifty frames of 1/50 s are enough and
  // rounding does not add a fifty-first.
  while (clock.time() - start < c.seconds - slack(c.seconds)) {
    // A wait of 0.5 s gives up after 10 s and a wait of 3 s after 30 s, which leaves room for
    // slowed game time.
    if (clock.unscaledTime() - realStart >= realLimit)
      return fail(c, "game time did not advance by " + formatNumber(c.seconds) + " s within " +
                         formatNumber(realLimit) + " s of real time (time scale " + formatNumber(clock.timeScale()) +
                         ")");
    if (!frame()) return true;
  }
  return true;
}

// The active scene must have the right name and no fade may be running. A game that registers no
// "fading" dump field counts as not fading, and so does any value other than true.
bool Interpreter::sceneReached(const std::string& name) const {
  const engine::Scene* active = s_.engine.activeScene();
  if (!active || active->name() != name) return false;
  const engine::DumpFields::Provider fading = s_.engine.dumpFields().find("fading");
  return !fading || fading() != Json(true);
}

// Here `seconds` is a time limit, not a duration. A scene that is already reached passes without
// stepping a frame, while a name outside the scene list fails at once instead of using up the
// limit.
bool Interpreter::untilScene(const Command& c) {
  const std::string& name = c.words[0];
  if (!s_.engine.hasScene(name)) return fail(c, engine::quote(name) + " is not in the game's scene list");
  // The limit counts real time, so that a paused game (time scale 0) still runs into it.
  const engine::Clock& clock = s_.engine.clock();
  const double realStart = clock.unscaledTime();
  while (!sceneReached(name)) {
    // The scene is tested before the limit, so one reached on the very last frame still passes.
    if (clock.unscaledTime() - realStart >= c.seconds - slack(c.seconds)) {
      const engine::Scene* active = s_.engine.activeScene();
      return fail(c, "after " + formatNumber(c.seconds) + " s the active scene is " +
                         (active ? engine::quote(active->name()) : std::string("none")) +
                         (active && active->name() == name ? " but a fade still runs" : ""));
    }
    if (!frame()) return true;
  }
  return true;
}

// Rewrites the command as a plain tap or pointer move at the object's centre. The centre is taken
// once, before any frame steps, so a tap stays at that point even if the object moves while the
// button is down.
bool Interpreter::pointAtObject(const Command& c) {
  engine::GameObject* object = s_.engine.findObject(c.words[0]);
  if (!object) return fail(c, "no object at " + engine::quote(c.words[0]));
  if (!object->activeInHierarchy()) return fail(c, engine::quote(c.words[0]) + " is not active");
  const std::optional<engine::Vec2> centre = engine::screenCentreOf(*object);
  if (!centre) return fail(c, engine::quote(c.words[0]) + " has no visible area (a rectangle, a collider or a sprite)");
  // The recorder writes plain pointer input, so a record replays without the object lookup.
  Command pointed = c;
  pointed.x = centre->x;
  pointed.y = centre->y;
  pointed.op = c.op == Op::TapObject ? Op::Tap : Op::Pointer;
  // The rewritten op is Tap or Pointer, neither of which comes back here, so this recursion goes
  // one level deep.
  return execute(pointed);
}

bool Interpreter::screenshot(const Command& c) {
  std::string error;
  // In the window: what it shows. Headless: the frame's draw list executed by the software
  // rasteriser, as the window would show it.
  if (s_.presenter) return s_.presenter->screenshot(s_.engine, c.words[0], error) || fail(c, error);
  // This is the draw list of the latest frame, so no time passes for a picture; its size stays
  // unset until a frame has been drawn.
  const engine::DrawList& list = s_.engine.drawList();
  if (list.width <= 0 || list.height <= 0) return fail(c, "nothing is drawn before the first frame");
  engine::Image image;
  engine::rasterize(list, image);
  return engine::writePng(image, c.words[0], error) || fail(c, error);
}

// The words are the object's path, the component, the operation and an optional argument. Leaving
// out the fourth word passes no argument at all, which is different from passing an empty one.
bool Interpreter::call(const Command& c) {
  engine::GameObject* object = s_.engine.findObject(c.words[0]);
  if (!object) return fail(c, "no object at " + engine::quote(c.words[0]));
  std::optional<std::string_view> argument;
  if (c.words.size() > 3) argument = c.words[3];
  // Recorded only once the object is found, so a call on a missing object leaves nothing in the
  // record.
  if (s_.recorder) s_.recorder->call(c.words);
  std::string error;
  if (!s_.registry.call(*object, c.words[1], c.words[2], argument, error)) return fail(c, error);
  return true;
}

// The position comes from `position()` but the scale from `localScale()`, so the scale is relative
// to the parent. Destroyed components still in the object's list are skipped.
Json Interpreter::describe(const engine::GameObject& object) const {
  Json out = Json::object();
  out["name"] = object.name();
  out["activeSelf"] = object.activeSelf();
  out["activeInHierarchy"] = object.activeInHierarchy();
  out["position"] = vector3(object.transform().position());
  out["scale"] = vector3(object.transform().localScale());
  Json components = Json::array();
  for (const auto& component : object.components())
    if (!component->destroyed()) components.push_back(describe(*component));
  out["components"] = std::move(components);
  return out;
}

Json Interpreter::describe(const engine::Component& component) const {
  const engine::ComponentType* type = s_.registry.typeOf(component);
  Json out = Json::object();
  out["type"] = type ? Json(type->name) : Json(nullptr);
  out["enabled"] = component.enabled();
  // A component the registry does not know keeps a null type and its enabled flag, since there is
  // no field list to read.
  if (!type) return out;
  nlohmann::json value;
  std::string ignored;
  // A field that cannot be read is left out of the result and its error dropped, so one bad field
  // does not spoil a dump.
  for (const engine::Field& field : type->fields.all())
    if (s_.registry.getField(component, field.name, value, ignored)) out[field.name] = ordered(value);
  return out;
}

bool Interpreter::dumpObject(const Command& c) {
  const engine::GameObject* object = s_.engine.findObject(c.words[0]);
  if (!object) return fail(c, "no object at " + engine::quote(c.words[0]));
  print(Json{{"object", describe(*object)}});
  return true;
}

// Accepts either a field of the object itself, such as `activeSelf`, or `Component.field`, which
// is read through the registry. Both end as JSON in `actual` and share one comparison.
bool Interpreter::expect(const Command& c) {
  const std::string& path = c.words[0];
  const std::string& field = c.words[1];
  const std::string& text = c.words[2];
  const engine::GameObject* object = s_.engine.findObject(path);
  if (!object) return fail(c, "no object at " + engine::quote(path));

  Json actual;
  // Only the first dot splits, so `A.b.c` asks component `A` for the field `b.c`.
  const size_t dot = field.find('.');
  if (dot == std::string::npos) {
    const Json described = describe(*object);
    // The list of components is refused as a field; its contents are reached through the dotted
    // form.
    if (field == "components" || !described.contains(field))
      return fail(c, "unknown field " + engine::quote(field) +
                         " (name, activeSelf, activeInHierarchy, position, scale, or Component.field)");
    actual = described[field];
  } else {
    const std::string typeName = field.substr(0, dot);
    const engine::ComponentType* type = s_.registry.findComponent(typeName);
    if (!type) return fail(c, "unknown component type " + engine::quote(typeName));
    const engine::Component* component = type->findOn(*object);
    if (!component) return fail(c, engine::quote(path) + " has no " + typeName + " component");
    nlohmann::json value;
    std::string error;
    if (!s_.registry.getField(*component, field.substr(dot + 1), value, error)) return fail(c, error);
    actual = ordered(value);
  }

  if (matches(actual, text)) return true;
  return fail(c, path + " " + field + " is " + actual.dump() + ", expected " + text);
}

// Builds the dump afresh and looks up `field` among its top-level keys only, with no path into
// nested values.
bool Interpreter::expectDump(const Command& c) {
  const std::string& field = c.words[0];
  const Json dump = s_.engine.dumpFields().dump(s_.engine);
  if (!dump.contains(field)) return fail(c, "the dump has no field " + engine::quote(field));
  if (matches(dump[field], c.words[1])) return true;
  return fail(c, field + " is " + dump[field].dump() + ", expected " + c.words[1]);
}

std::string Interpreter::windowName() const {
  return logWindowLine_ > 0 ? "by the command of line " + std::to_string(logWindowLine_) : "before the first command";
}

// Looks for an exact clip name among the voices started since the mark `run` set; on a miss, the
// message lists what did start.
bool Interpreter::expectSound(const Command& c) {
  if (!s_.sounds) return fail(c, "this run plays its sounds on a sound device, which keeps no record of them");
  const std::vector<std::string> clips = s_.sounds->clipsSince(soundWindowStart_);
  if (std::find(clips.begin(), clips.end(), c.words[0]) != clips.end()) return true;
  std::string started;
  for (const std::string& clip : clips) started += (started.empty() ? "" : ", ") + clip;
  return fail(c, "no sound " + engine::quote(c.words[0]) + " was started " + windowName() +
                     (started.empty() ? " (none was)" : " (it started " + started + ")"));
}

// Reads the file on disk, so it sees what the game has written out and not changes still held in
// memory.
bool Interpreter::expectSave(const Command& c) {
  const std::filesystem::path file = s_.engine.dataFolder() / "SAVE" / "data.sav";
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(c, "there is no save file " + file.string());
  // Read in the file's member order, which the save fixes.
  const Json document = Json::parse(in, nullptr, false);
  // Parsing runs with exceptions off, so malformed text arrives as a discarded value and becomes
  // an ordinary script failure.
  if (document.is_discarded()) return fail(c, "the save file " + file.string() + " is not JSON");
  Json::json_pointer at;
  try {
    // The constructor throws on bad syntax, for example a pointer such as `Record/field` without
    // its leading slash.
    at = Json::json_pointer(c.words[0]);
  } catch (const nlohmann::json::exception&) {
    return fail(c, engine::quote(c.words[0]) + " is not a JSON pointer (\"/Record/field/key\")");
  }
  bool found = false;
  try {
    found = document.contains(at);
  } catch (const nlohmann::json::out_of_range&) {
    // An array index too large to be a number names no place either.
  }
  if (!found) return fail(c, "the save has nothing at " + c.words[0]);
  // `at` would throw for a missing place; the `found` test above rules that out.
  const Json& actual = document.at(at);
  if (matches(actual, c.words[1])) return true;
  return fail(c, "the save's " + c.words[0] + " is " + actual.dump() + ", expected " + c.words[1]);
}

// The value is compared as JSON when it reads as JSON, and as plain text against a text.
bool Interpreter::matches(const Json& actual, const std::string& text) {
  // The text 5 matches the number 5 and also the string "5", through the second test. The text
  // hello is not JSON, so it can match only a string. Objects in ordered JSON compare equal only
  // with their keys in the same order.
  const Json expected = Json::parse(text, nullptr, false);
  return (!expected.is_discarded() && actual == expected) || (actual.is_string() && actual == text);
}

// `dump()` without an indent puts the whole value on one line, so each print is a single output
// line.
void Interpreter::print(const Json& line) const { s_.output(line.dump()); }

}  // namespace runner
