/*
 * Registers a component without fields or methods, so scene files naming it can still be loaded.
 */
#include "game/puzzles/correct_sequential_input_puzzle_snake_manager.h"

namespace Varnholt::Knotwork {

void registerCorrectSequentialInputPuzzleSnakeManager(engine::Registry& reg) {
  reg.component<CorrectSequentialInputPuzzleSnakeManager>("CorrectSequentialInputPuzzleSnakeManager");
}

}  // namespace Varnholt::Knotwork
