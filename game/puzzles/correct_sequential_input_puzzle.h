#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/sequential_input_puzzle.h"

namespace Varnholt::Knotwork {

/// The clock lock: a sequential input puzzle started by a `CorrectSequentialManager`.
class CorrectSequentialInputPuzzle : public SequentialInputPuzzle<GameClocklock_SQ> {
 public:
  CorrectSequentialInputPuzzle() : SequentialInputPuzzle("CorrectSequentialInputPuzzle") {}
};

/// Makes `CorrectSequentialInputPuzzle` placeable in scene files.
void registerCorrectSequentialInputPuzzle(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
