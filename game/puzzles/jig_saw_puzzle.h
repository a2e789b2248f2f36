#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/swap_puzzle.h"

namespace Varnholt::Knotwork {

/// The book picture: a swap puzzle started by a `JigSawManager`, with one record per game week.
class JigSawPuzzle : public SwapPuzzle<GameBookS_SQ> {
 public:
  JigSawPuzzle() : SwapPuzzle("JigSawPuzzle") {}

  /// The record of each game week, by week from 0.
  std::vector<std::shared_ptr<const GameBookS_SQ>> gameDataArray;

  /// Makes `gameDataArray[week]` the record completion reports; a week outside the array is
  /// refused with an error line.
  void SetGameWeeekData(int week) override;
};

/// Makes `JigSawPuzzle` placeable in scene files.
void registerJigSawPuzzle(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
