#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/swap_puzzle.h"

namespace Varnholt::Knotwork {

/// The box: a swap puzzle started by the scene load that follows its scene's load, unless it is
/// already over; its completion saves the game at once.
class JigSawPuzzleBox : public SwapPuzzle<GameBox_SQ> {
 public:
  JigSawPuzzleBox() : SwapPuzzle("JigSawPuzzleBox") {}

  /// Set once the puzzle is solved; a puzzle over at the scene load runs `OnFinish` instead of
  /// starting.
  bool isover = false;

  /// Completion: steps 1 to 4, then `isover`, `OnFinish` and the save.
  void EndGame() override;
  /// Starts the puzzle, or, when it is over, runs `OnFinish`.
  void OnAfterSceneLoadedEvent();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool reportedSaveManager = false;
};

/// Makes `JigSawPuzzleBox` placeable in scene files.
void registerJigSawPuzzleBox(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
