#pragma once

#include <vector>

#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/puzzles/tile_rotator.h"

namespace engine {
class Registry;
}

/// The one manager of the rotation puzzle: it holds the tiles that must all stand at their
/// targets and runs `onfinish` each time a turn brings them all there. It survives scene
/// unloads; while its tiles live, a manager that wakes later destroys its own object.
///
/// A manager none of whose tiles is alive (their scene was unloaded, or it has none) gives way to
/// the next one that wakes: that manager, with its own tiles and `onfinish`, becomes `Instance`, and the old one's
/// object is destroyed. Keeping the first manager for the whole run would leave a second visit
/// to the puzzle's scene checking tiles that no longer exist, so it could never be completed.
class TileRotatorManager : public engine::Component {
 public:
  /// The one manager; none until a manager wakes.
  static inline engine::Ref<TileRotatorManager> Instance;

  /// The tiles that must all stand at their targets.
  std::vector<engine::Ref<TileRotator>> tiles;
  /// Runs each time every tile of `tiles` reaches its target.
  engine::CallbackList onfinish;

  /// Completes the puzzle when every tile of `tiles` stands at its target (an empty list does).
  void CheckAllTiles();

 protected:
  void awake() override;

 private:
  void OnGameComplete();
  bool hasLiveTile() const;

  bool reportedTiles = false;
};

/// Makes `TileRotatorManager` placeable in scene files.
void registerTileRotatorManager(engine::Registry& reg);
