#include "game/game_components.h"

#include "game/audio/sound_manager.h"
#include "game/audio/sound_methods.h"
#include "game/core/core_types.h"
#include "game/flow/game_manager.h"
#include "game/flow/menu.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/set_drag.h"
#include "game/flow/set_manager.h"
#include "game/flow/transition_manager.h"

void registerGameComponents(engine::Registry& reg) {
  registerCoreTypes(reg);
  registerSaveLoadManager(reg);
  registerGameManager(reg);
  registerTransitionManager(reg);
  registerMenu(reg);
  registerSetManager(reg);
  registerSetDrag(reg);
  registerSoundManager(reg);
  registerSoundMethods(reg);
}
