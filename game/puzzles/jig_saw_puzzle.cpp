/*
 * Selects which weekly record the puzzle holds in gameData, and registers the weekly array between
 * the head and tail registration shared with its base.
 */
#include "game/puzzles/jig_saw_puzzle.h"

#include <string>

#include "game/puzzles/content_error.h"

namespace Varnholt::Knotwork {

void JigSawPuzzle::SetGameWeeekData(int week) {
  if (week < 0 || static_cast<size_t>(week) >= gameDataArray.size()) {
    // With 3 records, weeks 0 to 2 are accepted, while -1 and 3 are reported.
    reportContentError(*this, "JigSawPuzzle",
                       "week " + std::to_string(week) + " has no record in gameDataArray (" +
                           std::to_string(gameDataArray.size()) + " entries); gameData stays as it was");
    return;
  }
  // Only the index is checked, so an empty pointer in the array reaches gameData as it is.
  gameData = gameDataArray[static_cast<size_t>(week)];
}

void registerJigSawPuzzle(engine::Registry& reg) {
  auto builder = JigSawPuzzle::registerHead<JigSawPuzzle>(reg, "JigSawPuzzle");
  builder.field<&JigSawPuzzle::gameDataArray>("gameDataArray", "The record of each game week, by week from 0.")
      .field<&JigSawPuzzle::OnFinish>("OnFinish", "Runs when the puzzle is solved.");
  JigSawPuzzle::registerTail(builder);
}

}  // namespace Varnholt::Knotwork
