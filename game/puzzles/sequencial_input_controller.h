#pragma once

#include "engine/reflect/registry.h"
#include "game/puzzles/interactable_object.h"

namespace Varnholt::Knotwork {

/// A button of a sequential input puzzle: its number, and a press that reports it to the
/// puzzle. Its object has a collider.
class SequencialInputController final : public NumberedElement {};

/// Makes `SequencialInputController` placeable in scene files.
void registerSequencialInputController(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
