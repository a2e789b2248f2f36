/*
 * Finds mini-game entries by name in a catalogue asset and registers that asset with its entry
 * type.
 */
#include "game/puzzles/mini_game_sq.h"

#include "engine/reflect/registry.h"

const GameDetails* MiniGame_SQ::GetGameDetails(GameName gameName) const {
  // The first match wins over later duplicates; the result points into GameDetailsList, so callers
  // must not keep it across changes to the list.
  for (const GameDetails& details : GameDetailsList)
    if (details.gameName == gameName) return &details;
  return nullptr;
}

void registerMiniGameSQ(engine::Registry& reg) {
  reg.record<GameDetails>("GameDetails")
      .field<&GameDetails::gameName>("gameName", "Which mini-game this entry stands for.");
  reg.dataAsset<MiniGame_SQ>("MiniGame_SQ")
      .field<&MiniGame_SQ::GameDetailsList>("GameDetailsList", "The entries, in authored order.")
      .field<&MiniGame_SQ::gamename>("gamename", "A free text that nothing reads.");
}
