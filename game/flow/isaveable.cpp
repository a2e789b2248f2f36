#include "game/flow/isaveable.h"

#include "engine/base/log.h"
#include "game/flow/save_load_manager.h"

void ISaveable::SaveableRegister() {
  SaveLoadManager* manager = SaveLoadManager::Instance();
  if (!manager) {
    // A persistent scene without a save manager: the game runs on, unsaved.
    engine::log::error("SaveableRegister: no SaveLoadManager exists; " + name_ + " is not saved");
    return;
  }
  manager->Register(this);
}
