#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/sequential_input_puzzle.h"

namespace Varnholt::Knotwork {

/// The glass lock: a sequential input puzzle that starts itself when it wakes.
class CorrectSequentialInputPuzzleGlass : public SequentialInputPuzzle<GameGlass_SQ> {
 public:
  CorrectSequentialInputPuzzleGlass() : SequentialInputPuzzle("CorrectSequentialInputPuzzleGlass") {}

 protected:
  void awake() override {
    SequentialInputPuzzle::awake();
    StartGame();
  }
};

/// Makes `CorrectSequentialInputPuzzleGlass` placeable in scene files.
void registerCorrectSequentialInputPuzzleGlass(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
