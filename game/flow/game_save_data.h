#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/enums.h"
#include "game/flow/ordered_dict.h"

/// The save record that every participant fills with its own fields; a new record has every
/// field at its default (0, or absent). The fields' order is their order in the save file.
///
/// The maps and the list are borrowed, not owned: a participant points them at its live
/// containers, and the save manager writes them out within the same save. On a load they point
/// into the manager's parsed copy, which lives only for the `RestoreGameData` call: a participant
/// takes (moves) what it keeps. Absent (null) means the record does not carry that field.
struct GameSaveData {
  /// The week the game was started with.
  int32_t gameWeek = 0;
  /// The scene that was active when the save was taken.
  std::optional<std::string> currentScene;
  /// Always 0.
  int32_t currentIndex = 0;
  /// Mini-game name to solved.
  OrderedDict<std::string, bool>* miniGameStateDict = nullptr;
  /// Item to whether its pick-up is still shown in scenes.
  OrderedDict<ItemName, bool>* itemAvailableDict = nullptr;
  /// Interactive object name to its isDone flag.
  OrderedDict<std::string, bool>* interactiveStateDict = nullptr;
  /// Held items in pick-up order.
  std::vector<ItemName>* itemList = nullptr;
};
