#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/core/enums.h"

namespace engine {
class Registry;
}

/// One mini-game entry of the catalogue record `MiniGame_SQ`.
struct GameDetails {
  /// Which mini-game this entry stands for.
  GameName gameName = GameName::None;
};

/// A catalogue record of mini-games, keyed by `GameName`; content only.
class MiniGame_SQ : public engine::DataAsset {
 public:
  /// The entries, in authored order.
  std::vector<GameDetails> GameDetailsList;
  /// A free text that nothing reads.
  std::string gamename;

  /// The first entry whose `gameName` equals `gameName`, or null.
  const GameDetails* GetGameDetails(GameName gameName) const;
};

/// Makes `MiniGame_SQ` and `GameDetails` loadable as data assets.
void registerMiniGameSQ(engine::Registry& reg);
