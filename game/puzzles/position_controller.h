#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/interactable_object.h"

namespace Varnholt::Knotwork {

/// A tile of a swap puzzle: its number, and a press that reports it to the puzzle. Its object
/// has a collider and is a child of the one parent of all the puzzle's tiles.
class PositionController final : public NumberedElement {};

/// Makes `PositionController` placeable in scene files.
void registerPositionController(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
