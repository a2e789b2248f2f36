/*
 * Saves a running story when the engine signals the background.
 */
#include "game/flow/save_on_background.h"

#include "engine/engine.h"
#include "game/core/event_handler.h"
#include "game/flow/menu.h"
#include "game/flow/save_load_manager.h"

void SaveOnBackground::onEnable() { engine().backgrounded().subscribe<&SaveOnBackground::OnBackgrounded>(this); }

void SaveOnBackground::onDisable() { engine().backgrounded().unsubscribe<&SaveOnBackground::OnBackgrounded>(this); }

void SaveOnBackground::OnBackgrounded() {
  SaveLoadManager* saves = SaveLoadManager::Instance();
  if (!saves || !inStoryScene(engine())) return;
  // Precedes the save so that what listeners record here can reach the file; the scene stays
  // loaded.
  EventHandler::CallBeforeSceneUnloadEvent();
  saves->Save();
}
