#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/sequential_input_puzzle.h"

namespace Varnholt::Knotwork {

/// The suit lock: a sequential input puzzle that starts itself when it wakes.
class CorrectSequentialInputPuzzleSuit : public SequentialInputPuzzle<GameSuit_SQ> {
 public:
  CorrectSequentialInputPuzzleSuit() : SequentialInputPuzzle("CorrectSequentialInputPuzzleSuit") {}

 protected:
  void awake() override {
    SequentialInputPuzzle::awake();
    StartGame();
  }
};

/// Makes `CorrectSequentialInputPuzzleSuit` placeable in scene files.
void registerCorrectSequentialInputPuzzleSuit(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
