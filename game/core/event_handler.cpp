#include "game/core/event_handler.h"

#include "engine/base/log.h"

namespace {

std::string traceArg(const ItemDetails* details) { return details ? "record" : "none"; }
std::string traceArg(int value) { return std::to_string(value); }
std::string traceArg(bool value) { return value ? "true" : "false"; }
std::string traceArg(const std::string& value) { return "\"" + value + "\""; }
template <typename E>
std::string traceArg(E value) requires std::is_enum_v<E> {
  return std::string(enumName(value));
}

// Writes "Name(arg, arg)" when tracing is on, then raises.
template <typename... Args, typename... Values>
void raise(const char* name, engine::Event<Args...>& event, const Values&... values) {
  if (EventHandler::trace) {
    std::string line = name;
    line += '(';
    [[maybe_unused]] const char* separator = "";
    ((line += separator, line += traceArg(values), separator = ", "), ...);
    line += ')';
    engine::log::trace(line);
  }
  event.raise(values...);
}

}  // namespace

void EventHandler::CallUpdateUIEvent(const ItemDetails* itemDetails, int index) {
  raise("UpdateUIEvent", UpdateUIEvent, itemDetails, index);
}
void EventHandler::CallBeforeSceneUnloadEvent() { raise("BeforeSceneUnloadEvent", BeforeSceneUnloadEvent); }
void EventHandler::CallAfterSceneLoadedEvent() { raise("AfterSceneLoadedEvent", AfterSceneLoadedEvent); }
void EventHandler::CallItemSelectedEvent(const ItemDetails* itemDetails, bool isSelected) {
  raise("ItemSelectedEvent", ItemSelectedEvent, itemDetails, isSelected);
}
void EventHandler::CallItemUsedEvent(ItemName itemName) { raise("ItemUsedEvent", ItemUsedEvent, itemName); }
void EventHandler::CallChangeItemEvent(int index) { raise("ChangeItemEvent", ChangeItemEvent, index); }
void EventHandler::CallGameStateChangeEvent(GameState gameState) {
  raise("GameStateChangeEvent", GameStateChangeEvent, gameState);
}
void EventHandler::CallGamePassEvent(const std::string& gameName) {
  raise("GamePassEvent", GamePassEvent, gameName);
}
void EventHandler::CallStartNewGameEvent(int gameWeek) { raise("StartNewGameEvent", StartNewGameEvent, gameWeek); }
void EventHandler::CallUseItemEvent(ItemName obj) { raise("UseItemEvent", UseItemEvent, obj); }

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
