#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "game/flow/isaveable.h"
#include "game/flow/ordered_dict.h"

/// Starts the game (menu scene, game state, menu music) and keeps the progress that belongs to
/// no scene object: which mini-games are solved and the week the game was started with.
class GameManager : public engine::Component, public ISaveable {
 public:
  GameManager() : ISaveable("GameManager") {}

  /// A record with the week and the live mini-game map; every other field at its default.
  GameSaveData GenerateSaveData() override;
  /// Takes the week and the mini-game map; mini-games show them at the next scene load.
  void RestoreGameData(GameSaveData saveData) override;

 protected:
  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  void OnStartNewGameEvent(int gameWeek);
  void OnGamePassEvent(const std::string& gameName);
  void OnAfterSceneLoadedEvent();

  OrderedDict<std::string, bool> miniGameStateDict;
  int32_t gameWeek = 0;
};

/// Makes `GameManager` placeable in scene files.
void registerGameManager(engine::Registry& reg);
