/*
 * Registers the input button component through the same NumberedElement helper that the tiles use.
 */
#include "game/puzzles/sequencial_input_controller.h"

namespace Varnholt::Knotwork {

void registerSequencialInputController(engine::Registry& reg) {
  NumberedElement::registerAs<SequencialInputController>(reg, "SequencialInputController");
}

}  // namespace Varnholt::Knotwork
