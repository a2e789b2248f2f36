#pragma once

#include "engine/object/component.h"
#include "engine/reflect/registry.h"

namespace engine {
class Engine;
}

/// The operations of the menu's buttons: a new game at a week, continue, back to the menu from
/// within the game, quit.
class Menu : public engine::Component {
 public:
  /// Starts a new game at week `gameWeek`: the save file goes, the first story scene comes.
  /// Dropped while a transition runs.
  void StartGameWeek(int gameWeek);
  /// Continues the saved game; without a save file the menu stays. Dropped while a transition
  /// runs.
  void ContinueGame();
  /// Leaves the active story scene for the menu, recording its objects and saving even when the
  /// transition is refused; does nothing when no story scene is active.
  void GoBackToMenu();
  /// Asks the engine to quit; nothing is saved.
  void QuitGame();
};

/// True when the active scene is a story scene: neither the menu nor the persistent scene.
bool inStoryScene(const engine::Engine& engine);

/// What `Menu::GoBackToMenu` does, for the other ways back (the back key).
void goBackToMenu(engine::Engine& engine);

/// Makes `Menu` placeable in scene files, with its four operations bindable.
void registerMenu(engine::Registry& reg);
