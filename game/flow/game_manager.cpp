/*
 * Keeps the solved mini-games and the week up to date from the event bus and exchanges them with
 * the save system. A pass is written to the map, and after a scene load the map is read back into
 * the mini-games found there, so a result outlives the scene it was won in. A new game empties the
 * map and a restored record replaces it. The game state and the dump providers serve reporting
 * alone.
 */
#include "game/flow/game_manager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/debug/dump_fields.h"
#include "engine/engine.h"
#include "engine/scene/scene_query.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/puzzles/mini_game.h"

void GameManager::onEnable() {
  EventHandler::AfterSceneLoadedEvent.subscribe<&GameManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::GamePassEvent.subscribe<&GameManager::OnGamePassEvent>(this);
  EventHandler::StartNewGameEvent.subscribe<&GameManager::OnStartNewGameEvent>(this);
  // Watches the state only to report it; it comes last so no listener's order changes.
  EventHandler::GameStateChangeEvent.subscribe<&GameManager::OnGameStateChangeEvent>(this);
  engine::DumpFields& fields = engine::DumpFields::of(engine());
  fields.add("gameState", engine::DumpFields::Provider::bind<&GameManager::dumpGameState>(this));
  fields.add("miniGameStateDict", engine::DumpFields::Provider::bind<&GameManager::dumpMiniGames>(this));
  fields.add("gameWeek", engine::DumpFields::Provider::bind<&GameManager::dumpGameWeek>(this));
}

void GameManager::onDisable() {
  EventHandler::AfterSceneLoadedEvent.unsubscribe<&GameManager::OnAfterSceneLoadedEvent>(this);
  EventHandler::GamePassEvent.unsubscribe<&GameManager::OnGamePassEvent>(this);
  EventHandler::StartNewGameEvent.unsubscribe<&GameManager::OnStartNewGameEvent>(this);
  EventHandler::GameStateChangeEvent.unsubscribe<&GameManager::OnGameStateChangeEvent>(this);
  engine::DumpFields& fields = engine::DumpFields::of(engine());
  // Entries that another instance has put under these names stay. One comparison stands for all
  // three, as they are added together.
  if (fields.find("gameState") == engine::DumpFields::Provider::bind<&GameManager::dumpGameState>(this)) {
    fields.remove("gameState");
    fields.remove("miniGameStateDict");
    fields.remove("gameWeek");
  }
}

void GameManager::start() {
  engine().loadScene("Menu");
  EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
  if (SoundManager::instance) SoundManager::instance->PlayBGM("Music/BGM/Bgm_corridor", 1);
  SaveableRegister();
}

void GameManager::OnStartNewGameEvent(int week) {
  gameWeek = week;
  // With no entries left, the next load leaves mini-games as authored instead of showing results
  // of the previous game.
  miniGameStateDict.clear();
}

// Only true is written here; a false entry can come from a restored record.
void GameManager::OnGamePassEvent(const std::string& gameName) { miniGameStateDict[gameName] = true; }

void GameManager::OnAfterSceneLoadedEvent() {
  // A mini-game without an entry keeps its authored state and is not updated.
  for (MiniGame* miniGame : engine::findAll<MiniGame>(engine())) {
    if (miniGame->destroyed()) continue;  // an earlier one's follow-up actions removed it
    // Null means no entry, which differs from a stored false: that one is applied to the mini-game
    // too.
    if (const bool* passed = miniGameStateDict.find(miniGame->gameName)) {
      miniGame->isPass = *passed;
      miniGame->UpdateMiniGameState();
    }
  }
}

void GameManager::OnGameStateChangeEvent(GameState state) { gameState = state; }

nlohmann::ordered_json GameManager::dumpGameState() const {
  return gameState ? nlohmann::ordered_json(enumName(*gameState)) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json GameManager::dumpMiniGames() const {
  // Created as an object so that an empty map dumps as {} and not as null; the ordered type keeps
  // the map's iteration order.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [name, passed] : miniGameStateDict) out[name] = passed;
  return out;
}

nlohmann::ordered_json GameManager::dumpGameWeek() const { return gameWeek; }

GameSaveData GameManager::GenerateSaveData() {
  GameSaveData data;
  data.gameWeek = gameWeek;
  // Lends the live map without copying, so a pass recorded before the record is written out shows
  // in it.
  data.miniGameStateDict = &miniGameStateDict;
  return data;
}

void GameManager::RestoreGameData(GameSaveData saveData) {
  gameWeek = saveData.gameWeek;
  // A record may carry null for the map; the game keeps an empty one rather than none.
  miniGameStateDict =
      saveData.miniGameStateDict ? std::move(*saveData.miniGameStateDict) : OrderedDict<std::string, bool>{};
}

void registerGameManager(engine::Registry& reg) { reg.component<GameManager>("GameManager"); }
