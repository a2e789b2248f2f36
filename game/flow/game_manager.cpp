#include "game/flow/game_manager.h"

#include <utility>

#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/puzzles/mini_game.h"

void GameManager::onEnable() {
  EventHandler::AfterSceneLoadedEvent.subscribe<&GameManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::GamePassEvent.subscribe<&GameManager::OnGamePassEvent>(this);
  EventHandler::StartNewGameEvent.subscribe<&GameManager::OnStartNewGameEvent>(this);
}

void GameManager::onDisable() {
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&GameManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::GamePassEvent.unsubscribe<&GameManager::OnGamePassEvent>(this);
  EventHandler::StartNewGameEvent.unsubscribe<&GameManager::OnStartNewGameEvent>(this);
}

void GameManager::start() {
  engine().loadScene("Menu");
  EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
  if (SoundManager::instance) SoundManager::instance->PlayBGM("Music/BGM/Bgm_corridor", 1);
  SaveableRegister();
}

void GameManager::OnStartNewGameEvent(int week) {
  gameWeek = week;
  miniGameStateDict.clear();
}

void GameManager::OnGamePassEvent(const std::string& gameName) { miniGameStateDict[gameName] = true; }

void GameManager::OnAfterSceneLoadedEvent() {
  // A mini-game without an entry keeps its authored state and is not updated.
  for (MiniGame* miniGame : engine().findAll<MiniGame>()) {
    if (miniGame->destroyed()) continue;  // an earlier one's follow-up actions removed it
    if (const bool* passed = miniGameStateDict.find(miniGame->gameName)) {
      miniGame->isPass = *passed;
      miniGame->UpdateMiniGameState();
    }
  }
}

GameSaveData GameManager::GenerateSaveData() {
  GameSaveData data;
  data.gameWeek = gameWeek;
  data.miniGameStateDict = &miniGameStateDict;
  return data;
}

void GameManager::RestoreGameData(GameSaveData saveData) {
  gameWeek = saveData.gameWeek;
  // A record may carry null for the map; the game keeps an empty one rather than none.
  miniGameStateDict = saveData.miniGameStateDict ? std::move(*saveData.miniGameStateDict) : OrderedDict<std::string, bool>{};
}

void registerGameManager(engine::Registry& reg) { reg.component<GameManager>("GameManager"); }
