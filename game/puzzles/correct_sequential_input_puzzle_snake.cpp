/*
 * Registers the snake lock through the registerAs it inherits, passing its own type and the name
 * given to the registry.
 */
#include "game/puzzles/correct_sequential_input_puzzle_snake.h"

namespace Varnholt::Knotwork {

void registerCorrectSequentialInputPuzzleSnake(engine::Registry& reg) {
  CorrectSequentialInputPuzzleSnake::registerAs<CorrectSequentialInputPuzzleSnake>(reg,
                                                                                   "CorrectSequentialInputPuzzleSnake");
}

}  // namespace Varnholt::Knotwork
