#include "game/flow/menu.h"

#include <string>

#include "engine/engine.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/transition_manager.h"

namespace {
void playPutIn() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(Globals::sound_putin, 1);
}
}  // namespace

void Menu::StartGameWeek(int gameWeek) {
  EventHandler::CallStartNewGameEvent(gameWeek);
  playPutIn();
  if (SoundManager::instance) SoundManager::instance->StopBGM();
}

void Menu::ContinueGame() {
  if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Load();
  playPutIn();
}

void Menu::GoBackToMenu() {
  const engine::Scene* active = engine().activeScene();
  const std::string scene = active ? active->name() : std::string();
  if (TransitionManager* transitions = TransitionManager::Instance())
    transitions->Transition(scene, std::string(TransitionManager::kMenuScene));
  playPutIn();
  EventHandler::CallBeforeSceneUnloadEvent();
  if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

void Menu::QuitGame() { engine().requestQuit(); }

void registerMenu(engine::Registry& reg) {
  reg.component<Menu>("Menu")
      .method<&Menu::StartGameWeek>("StartGameWeek")
      .method<&Menu::ContinueGame>("ContinueGame")
      .method<&Menu::GoBackToMenu>("GoBackToMenu")
      .method<&Menu::QuitGame>("QuitGame");
}
