/*
 * Starts the referenced puzzle when this component starts; an unset reference is reported by name
 * and nothing is started, so the scene keeps running without that puzzle.
 */
#include "game/puzzles/jig_saw_manager.h"

#include "game/core/missing_reference.h"

namespace Varnholt::Knotwork {

void JigSawManager::start() {
  if (JigSawPuzzle)
    JigSawPuzzle->StartGame();
  else
    reportMissing(*this, "JigSawManager", "JigSawPuzzle");
}

void registerJigSawManager(engine::Registry& reg) {
  reg.component<JigSawManager>("JigSawManager")
      .field<&JigSawManager::JigSawPuzzle>("JigSawPuzzle",
                                           "The book picture puzzle started once before the first frame.");
}

}  // namespace Varnholt::Knotwork
