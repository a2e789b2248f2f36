#include "game/game_components.h"

#include "game/audio/sound_manager.h"
#include "game/audio/sound_methods.h"
#include "game/core/core_types.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_load_manager.h"

void registerGameComponents(engine::Registry& reg) {
  registerCoreTypes(reg);
  registerSaveLoadManager(reg);
  registerGameManager(reg);
  registerSoundManager(reg);
  registerSoundMethods(reg);
}
