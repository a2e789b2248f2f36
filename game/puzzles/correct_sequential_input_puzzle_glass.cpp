/*
 * Registers the glass lock through the registerAs it inherits, passing its own type and the name
 * given to the registry.
 */
#include "game/puzzles/correct_sequential_input_puzzle_glass.h"

namespace Varnholt::Knotwork {

void registerCorrectSequentialInputPuzzleGlass(engine::Registry& reg) {
  CorrectSequentialInputPuzzleGlass::registerAs<CorrectSequentialInputPuzzleGlass>(reg,
                                                                                   "CorrectSequentialInputPuzzleGlass");
}

}  // namespace Varnholt::Knotwork
