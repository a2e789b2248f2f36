/*
 * Registers the puzzle through its base's shared head and tail, with its own OnFinish field added
 * between them.
 */
#include "game/puzzles/jig_saw_puzzle_color.h"

namespace Varnholt::Knotwork {

void registerJigSawPuzzleColor(engine::Registry& reg) {
  auto builder = JigSawPuzzleColor::registerHead<JigSawPuzzleColor>(reg, "JigSawPuzzleColor");
  builder.field<&JigSawPuzzleColor::OnFinish>("OnFinish", "Runs when the lock opens.");
  JigSawPuzzleColor::registerTail(builder);
}

}  // namespace Varnholt::Knotwork
