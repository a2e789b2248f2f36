#include "game/game_components.h"

#include "game/core/core_types.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_load_manager.h"
#include "game/puzzles/book_shelf_onfinish.h"
#include "game/puzzles/mini_game.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/mini_game_sq.h"

void registerGameComponents(engine::Registry& reg) {
  registerCoreTypes(reg);
  registerSaveLoadManager(reg);
  registerGameManager(reg);
  registerMiniGameData(reg);
  registerMiniGameSQ(reg);
  registerMiniGame(reg);
  registerBookShelfOnfinish(reg);
}
