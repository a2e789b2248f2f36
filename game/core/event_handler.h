#pragma once

#include <string>

#include "engine/base/event.h"
#include "game/core/enums.h"

struct ItemDetails;

/// The static event bus through which the subsystems talk. Listeners subscribe handlers named
/// `On` plus the event name when enabled and unsubscribe them when disabled; raisers call
/// `Call` plus the event name. Events carrying an item record pass a pointer: null means "no
/// record".
class EventHandler {
 public:
  EventHandler() = delete;

  /// The inventory bar must show this record at this index of the held list (null, -1: nothing).
  static inline engine::Event<const ItemDetails*, int> UpdateUIEvent;
  /// The active story scene is about to be unloaded.
  static inline engine::Event<> BeforeSceneUnloadEvent;
  /// A scene was loaded and made active.
  static inline engine::Event<> AfterSceneLoadedEvent;
  /// A slot's item was selected (true) or released (false).
  static inline engine::Event<const ItemDetails*, bool> ItemSelectedEvent;
  /// An interactive object accepted this item.
  static inline engine::Event<ItemName> ItemUsedEvent;
  /// The bar should show the held item at this index next.
  static inline engine::Event<int> ChangeItemEvent;
  /// The game state changed.
  static inline engine::Event<GameState> GameStateChangeEvent;
  /// The mini-game of this name is solved.
  static inline engine::Event<const std::string&> GamePassEvent;
  /// A new game starts with this week.
  static inline engine::Event<int> StartNewGameEvent;
  /// An item was used (raised after an item use, before the save that follows it).
  static inline engine::Event<ItemName> UseItemEvent;

  // The raises are inline: a raise is the bus's hot path, a pointer read and the calls.
  static void CallUpdateUIEvent(const ItemDetails* itemDetails, int index) {
    if (trace) [[unlikely]]
      traceRaise("UpdateUIEvent", itemDetails, index);
    UpdateUIEvent.raise(itemDetails, index);
  }
  static void CallBeforeSceneUnloadEvent() {
    if (trace) [[unlikely]]
      traceRaise("BeforeSceneUnloadEvent");
    BeforeSceneUnloadEvent.raise();
  }
  static void CallAfterSceneLoadedEvent() {
    if (trace) [[unlikely]]
      traceRaise("AfterSceneLoadedEvent");
    AfterSceneLoadedEvent.raise();
  }
  static void CallItemSelectedEvent(const ItemDetails* itemDetails, bool isSelected) {
    if (trace) [[unlikely]]
      traceRaise("ItemSelectedEvent", itemDetails, isSelected);
    ItemSelectedEvent.raise(itemDetails, isSelected);
  }
  static void CallItemUsedEvent(ItemName itemName) {
    if (trace) [[unlikely]]
      traceRaise("ItemUsedEvent", itemName);
    ItemUsedEvent.raise(itemName);
  }
  static void CallChangeItemEvent(int index) {
    if (trace) [[unlikely]]
      traceRaise("ChangeItemEvent", index);
    ChangeItemEvent.raise(index);
  }
  static void CallGameStateChangeEvent(GameState gameState) {
    if (trace) [[unlikely]]
      traceRaise("GameStateChangeEvent", gameState);
    GameStateChangeEvent.raise(gameState);
  }
  static void CallGamePassEvent(const std::string& gameName) {
    if (trace) [[unlikely]]
      traceRaise("GamePassEvent", gameName);
    GamePassEvent.raise(gameName);
  }
  static void CallStartNewGameEvent(int gameWeek) {
    if (trace) [[unlikely]]
      traceRaise("StartNewGameEvent", gameWeek);
    StartNewGameEvent.raise(gameWeek);
  }
  static void CallUseItemEvent(ItemName obj) {
    if (trace) [[unlikely]]
      traceRaise("UseItemEvent", obj);
    UseItemEvent.raise(obj);
  }

  /// When on, every raise writes a trace line with the event and its payload (runner --trace).
  static inline bool trace = false;
  /// Empties every event's list; tests call it between cases.
  static void Reset();

 private:
  // The trace line "Name(payload, ...)" of a raise, one per payload signature.
  static void traceRaise(const char* event);
  static void traceRaise(const char* event, const ItemDetails* details, int index);
  static void traceRaise(const char* event, const ItemDetails* details, bool selected);
  static void traceRaise(const char* event, ItemName item);
  static void traceRaise(const char* event, int value);
  static void traceRaise(const char* event, GameState state);
  static void traceRaise(const char* event, const std::string& name);
};
