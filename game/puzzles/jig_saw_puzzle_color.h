#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/swap_puzzle.h"

namespace Varnholt::Knotwork {

/// The colour picture: a swap puzzle that starts itself when it wakes.
class JigSawPuzzleColor : public SwapPuzzle<GameColor_SQ> {
 public:
  JigSawPuzzleColor() : SwapPuzzle("JigSawPuzzleColor") {}

 protected:
  void awake() override { StartGame(); }
};

/// Makes `JigSawPuzzleColor` placeable in scene files.
void registerJigSawPuzzleColor(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
