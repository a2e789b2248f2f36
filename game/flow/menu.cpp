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

// A new game or a continue while a transition runs would reset or restore the participants
// under it and start a second one; it is dropped, as a second transition is.
bool transitionRuns() {
  const TransitionManager* transitions = TransitionManager::Instance();
  return transitions && transitions->transitioning();
}
}  // namespace

void Menu::StartGameWeek(int gameWeek) {
  if (transitionRuns()) return;
  EventHandler::CallStartNewGameEvent(gameWeek);
  playPutIn();
  if (SoundManager::instance) SoundManager::instance->StopBGM();
}

void Menu::ContinueGame() {
  if (transitionRuns()) return;
  if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Load();
  playPutIn();
}

bool inStoryScene(const engine::Engine& engine) {
  const engine::Scene* active = engine.activeScene();
  return active && active->name() != TransitionManager::kMenuScene && active->name() != engine.config().scenes.front();
}

void goBackToMenu(engine::Engine& engine) {
  // From the menu itself (or the persistent scene, active at launch and while scenes swap) there
  // is nothing to leave, and a save would overwrite the real one with the empty launch state.
  if (!inStoryScene(engine)) return;
  const std::string scene = engine.activeScene()->name();
  if (TransitionManager* transitions = TransitionManager::Instance())
    transitions->Transition(scene, std::string(TransitionManager::kMenuScene));
  playPutIn();
  EventHandler::CallBeforeSceneUnloadEvent();
  if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

void Menu::GoBackToMenu() { goBackToMenu(engine()); }

void Menu::QuitGame() { engine().requestQuit(); }

void registerMenu(engine::Registry& reg) {
  reg.component<Menu>("Menu")
      .method<&Menu::StartGameWeek>("StartGameWeek", "Starts a new game at the given week, deleting the save file.")
      .method<&Menu::ContinueGame>("ContinueGame", "Continues the saved game; without a save file the menu stays.")
      .method<&Menu::GoBackToMenu>("GoBackToMenu", "Saves and leaves the active story scene for the menu.")
      .method<&Menu::QuitGame>("QuitGame", "Asks the engine to quit; nothing is saved.");
}
