#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/sequential_input_puzzle.h"

namespace Varnholt::Knotwork {

/// The snake lock: a sequential input puzzle that starts itself when it wakes.
class CorrectSequentialInputPuzzleSnake : public SequentialInputPuzzle<GameSnake_SQ> {
 public:
  CorrectSequentialInputPuzzleSnake() : SequentialInputPuzzle("CorrectSequentialInputPuzzleSnake") {}

 protected:
  void awake() override {
    SequentialInputPuzzle::awake();
    StartGame();
  }
};

/// Makes `CorrectSequentialInputPuzzleSnake` placeable in scene files.
void registerCorrectSequentialInputPuzzleSnake(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
