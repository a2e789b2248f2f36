#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/component.h"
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
  void OnGameStateChangeEvent(GameState state);
  nlohmann::ordered_json dumpGameState() const;
  nlohmann::ordered_json dumpMiniGames() const;
  nlohmann::ordered_json dumpGameWeek() const;

  OrderedDict<std::string, bool> miniGameStateDict;
  int32_t gameWeek = 0;
  // The last state raised on the bus, for the runner's dump line only; none before the first.
  std::optional<GameState> gameState;
};

/// Makes `GameManager` placeable in scene files.
void registerGameManager(engine::Registry& reg);
