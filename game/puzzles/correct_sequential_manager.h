#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "game/puzzles/correct_sequential_input_puzzle.h"

namespace Varnholt::Knotwork {

/// Starts its clock lock once before the first frame.
class CorrectSequentialManager : public engine::Component {
 protected:
  void start() override;

 private:
  friend void registerCorrectSequentialManager(engine::Registry& reg);

  engine::Ref<CorrectSequentialInputPuzzle> correctSequentialInputPuzzle;
};

/// Makes `CorrectSequentialManager` placeable in scene files.
void registerCorrectSequentialManager(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
