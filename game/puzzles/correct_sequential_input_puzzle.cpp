/*
 * Registers the clock lock through the registerAs it inherits, naming the concrete class as the
 * template argument.
 */
#include "game/puzzles/correct_sequential_input_puzzle.h"

namespace Varnholt::Knotwork {

void registerCorrectSequentialInputPuzzle(engine::Registry& reg) {
  CorrectSequentialInputPuzzle::registerAs<CorrectSequentialInputPuzzle>(reg, "CorrectSequentialInputPuzzle");
}

}  // namespace Varnholt::Knotwork
