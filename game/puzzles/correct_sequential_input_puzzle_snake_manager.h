#pragma once

#include "engine/object/component.h"
#include "engine/reflect/registry.h"

namespace Varnholt::Knotwork {

/// The snake lock's starter: the lock starts itself, so its start-up does nothing.
class CorrectSequentialInputPuzzleSnakeManager : public engine::Component {};

/// Makes `CorrectSequentialInputPuzzleSnakeManager` placeable in scene files.
void registerCorrectSequentialInputPuzzleSnakeManager(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
