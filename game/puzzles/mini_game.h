#pragma once

#include <string>

#include "engine/object/callback_list.h"
#include "engine/object/component.h"

namespace engine {
class Registry;
}

/// The scene object that stands for a puzzle in a room. After each scene load the game manager
/// sets `isPass` from the solved puzzles it knows and calls `UpdateMiniGameState`; a passed one
/// takes no more taps, turns invisible and runs its follow-up actions.
class MiniGame : public engine::Component {
 public:
  /// The follow-up actions of a passed puzzle, bound in the scene.
  engine::CallbackList OnGameFinish;
  /// The key of the puzzle this object stands for (authored as a scene name).
  std::string gameName;
  /// Whether the puzzle is passed; authored, then set by the game manager when it knows the key.
  bool isPass = false;

  /// When passed: disables the object's box collider, makes its sprite renderer white and fully
  /// transparent, then runs `OnGameFinish`. Does nothing when not passed.
  void UpdateMiniGameState();

 private:
  bool reportedCollider = false;
  bool reportedRenderer = false;
};

/// Makes `MiniGame` placeable in scene files.
void registerMiniGame(engine::Registry& reg);
