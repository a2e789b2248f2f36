/*
 * Registers the tile component through the registration helper of its NumberedElement base.
 */
#include "game/puzzles/position_controller.h"

namespace Varnholt::Knotwork {

void registerPositionController(engine::Registry& reg) {
  NumberedElement::registerAs<PositionController>(reg, "PositionController");
}

}  // namespace Varnholt::Knotwork
