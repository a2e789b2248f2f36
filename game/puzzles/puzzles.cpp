/*
 * Registers the abstract puzzle base, with no fields or methods.
 */
#include "game/puzzles/puzzles.h"

#include "engine/reflect/registry.h"

namespace Varnholt::Knotwork {

void registerPuzzles(engine::Registry& reg) { reg.component<Puzzles>("Puzzles"); }

}  // namespace Varnholt::Knotwork
