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

  static void CallUpdateUIEvent(const ItemDetails* itemDetails, int index);
  static void CallBeforeSceneUnloadEvent();
  static void CallAfterSceneLoadedEvent();
  static void CallItemSelectedEvent(const ItemDetails* itemDetails, bool isSelected);
  static void CallItemUsedEvent(ItemName itemName);
  static void CallChangeItemEvent(int index);
  static void CallGameStateChangeEvent(GameState gameState);
  static void CallGamePassEvent(const std::string& gameName);
  static void CallStartNewGameEvent(int gameWeek);
  static void CallUseItemEvent(ItemName obj);

  /// When on, every raise writes a trace line with the event and its payload (runner --trace).
  static inline bool trace = false;
  /// Empties every event's list; tests call it between cases.
  static void Reset();
};
