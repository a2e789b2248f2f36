/*
 * Registers the abstract base for pressable elements, without any fields.
 */
#include "game/puzzles/interactable_object.h"

namespace Varnholt::Knotwork {

void registerInteractableObject(engine::Registry& reg) { reg.component<InteractableObject>("InteractableObject"); }

}  // namespace Varnholt::Knotwork
