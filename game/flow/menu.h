#pragma once

#include "engine/object/component.h"
#include "engine/reflect/registry.h"

/// The operations of the menu's buttons: a new game at a week, continue, back to the menu from
/// within the game, quit.
class Menu : public engine::Component {
 public:
  /// Starts a new game at week `gameWeek`: the save file goes, the first story scene comes.
  void StartGameWeek(int gameWeek);
  /// Continues the saved game; without a save file the menu stays.
  void ContinueGame();
  /// Leaves the active scene for the menu, recording its objects and saving even when the
  /// transition is refused.
  void GoBackToMenu();
  /// Asks the engine to quit; nothing is saved.
  void QuitGame();
};

/// Makes `Menu` placeable in scene files, with its four operations bindable.
void registerMenu(engine::Registry& reg);
