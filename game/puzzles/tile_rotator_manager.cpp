/*
 * Settles which rotation-puzzle manager holds the shared Instance and decides when its puzzle is
 * complete. A waking manager either gives way or takes over. From then on CheckAllTiles compares
 * the tiles with their targets, and a full match leads to OnGameComplete, which ends by running
 * onfinish.
 */
#include "game/puzzles/tile_rotator_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/lifetime.h"
#include "engine/reflect/registry.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/missing_reference.h"

void TileRotatorManager::awake() {
  if (TileRotatorManager* current = Instance.get(); current && current != this) {
    // Returning here leaves Instance with the current holder; the newcomer's object is already
    // marked for destruction and must not register itself.
    if (current->hasLiveTile()) {
      engine::destroy(gameObject());
      return;
    }
    engine::destroy(current->gameObject());
  }
  Instance = this;
  engine::dontDestroyOnLoad(gameObject());
}

bool TileRotatorManager::hasLiveTile() const {
  return std::any_of(tiles.begin(), tiles.end(), [](const engine::Ref<TileRotator>& tile) { return bool(tile); });
}

// The first tile that is missing or off target ends the check. No completed state is kept, so
// another call while all tiles still match completes the puzzle again.
void TileRotatorManager::CheckAllTiles() {
  for (const engine::Ref<TileRotator>& tile : tiles) {
    // A tile that is unset or gone can never stand at its target.
    if (!tile) {
      reportMissing(reportedTiles, *this, "TileRotatorManager", "tiles");
      return;
    }
    if (tile->currentAngle != tile->targetAngle) return;
  }
  OnGameComplete();
}

void TileRotatorManager::OnGameComplete() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(Globals::sound_combine, 1);
  engine::log::info("Game Complete!");
  onfinish.invoke();
}

void registerTileRotatorManager(engine::Registry& reg) {
  reg.component<TileRotatorManager>("TileRotatorManager")
      .field<&TileRotatorManager::tiles>("tiles", "The tiles that must all stand at their targets.")
      .field<&TileRotatorManager::onfinish>("onfinish", "Runs each time every tile of tiles reaches its target.")
      .method<&TileRotatorManager::CheckAllTiles>(
          "CheckAllTiles", "Completes the puzzle when every tile of tiles stands at its target (an empty list does).");
}
