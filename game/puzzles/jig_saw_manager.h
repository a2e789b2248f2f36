#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "game/puzzles/jig_saw_puzzle.h"

namespace Varnholt::Knotwork {

/// Starts its book picture once before the first frame.
class JigSawManager : public engine::Component {
 protected:
  void start() override;

 private:
  friend void registerJigSawManager(engine::Registry& reg);

  engine::Ref<::Varnholt::Knotwork::JigSawPuzzle> JigSawPuzzle;
};

/// Makes `JigSawManager` placeable in scene files.
void registerJigSawManager(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
