/*
 * Writes the event bus's trace lines and empties its listener lists. Each traceRaise overload
 * passes its payload to writeTrace, which turns the values into text through the traceArg
 * overloads and logs one line. The Call functions come here only while trace is on, before the
 * listeners run.
 */
#include "game/core/event_handler.h"

#include "engine/base/log.h"
#include "engine/base/quote.h"

namespace {

// Tests only the pointer, so ItemDetails can stay an incomplete type here.
std::string traceArg(const ItemDetails* details) { return details ? "record" : "none"; }
std::string traceArg(int value) { return std::to_string(value); }
std::string traceArg(bool value) { return value ? "true" : "false"; }
std::string traceArg(const std::string& value) { return engine::quote(value); }
// A value outside the enumeration gives empty text, as enumName does.
template <typename E>
std::string traceArg(E value) requires std::is_enum_v<E> {
  return std::string(enumName(value));
}

template <typename... Values>
void writeTrace(const char* name, const Values&... values) {
  std::string line = name;
  line += '(';
  // Empty before the first value, then a comma: a null record with index -1 gives
  // "UpdateUIEvent(none, -1)", and no payload gives "BeforeSceneUnloadEvent()".
  [[maybe_unused]] const char* separator = "";
  ((line += separator, line += traceArg(values), separator = ", "), ...);
  line += ')';
  engine::log::trace(line);
}

}  // namespace

void EventHandler::traceRaise(const char* event) { writeTrace(event); }
void EventHandler::traceRaise(const char* event, const ItemDetails* details, int index) {
  writeTrace(event, details, index);
}
void EventHandler::traceRaise(const char* event, const ItemDetails* details, bool selected) {
  writeTrace(event, details, selected);
}
void EventHandler::traceRaise(const char* event, ItemName item) { writeTrace(event, item); }
void EventHandler::traceRaise(const char* event, int value) { writeTrace(event, value); }
void EventHandler::traceRaise(const char* event, GameState state) { writeTrace(event, state); }
void EventHandler::traceRaise(const char* event, const std::string& name) { writeTrace(event, name); }

// A new event must be added here, or its listeners survive into the next test; the trace switch
// keeps its value.
void EventHandler::Reset() {
  UpdateUIEvent.clear();
  BeforeSceneUnloadEvent.clear();
  AfterSceneLoadedEvent.clear();
  ItemSelectedEvent.clear();
  ItemUsedEvent.clear();
  ChangeItemEvent.clear();
  GameStateChangeEvent.clear();
  GamePassEvent.clear();
  StartNewGameEvent.clear();
  UseItemEvent.clear();
}
