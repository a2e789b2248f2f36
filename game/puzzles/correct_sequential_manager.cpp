/*
 * Starts the clock lock that a scene file assigns to it, and registers the reference under the
 * name correctSequentialInputPuzzle.
 */
#include "game/puzzles/correct_sequential_manager.h"

#include "game/core/missing_reference.h"

namespace Varnholt::Knotwork {

void CorrectSequentialManager::start() {
  // Unlike the glass, snake and suit locks, the clock lock has no awake that calls StartGame, so
  // it relies on this call.
  if (correctSequentialInputPuzzle)
    correctSequentialInputPuzzle->StartGame();
  else
    reportMissing(*this, "CorrectSequentialManager", "correctSequentialInputPuzzle");
}

void registerCorrectSequentialManager(engine::Registry& reg) {
  reg.component<CorrectSequentialManager>("CorrectSequentialManager")
      .field<&CorrectSequentialManager::correctSequentialInputPuzzle>("correctSequentialInputPuzzle",
                                                                      "The puzzle this manager starts.");
}

}  // namespace Varnholt::Knotwork
