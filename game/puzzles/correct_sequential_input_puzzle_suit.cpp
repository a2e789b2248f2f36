/*
 * Registers the suit lock through its inherited registerAs, passing its own type and the name
 * given to the registry.
 */
#include "game/puzzles/correct_sequential_input_puzzle_suit.h"

namespace Varnholt::Knotwork {

void registerCorrectSequentialInputPuzzleSuit(engine::Registry& reg) {
  CorrectSequentialInputPuzzleSuit::registerAs<CorrectSequentialInputPuzzleSuit>(reg,
                                                                                 "CorrectSequentialInputPuzzleSuit");
}

}  // namespace Varnholt::Knotwork
