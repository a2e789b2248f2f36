#pragma once

#include <memory>

#include "engine/object/component.h"
#include "engine/reflect/registry.h"
#include "game/puzzles/mini_game_data.h"

/// The box whose key ends a mini-game: `dateover` reports that mini-game as solved.
class S1_BoxKeyGet : public engine::Component {
 public:
  /// The record whose `gameName` names the mini-game.
  std::shared_ptr<const GameBox_SQ> gameData;

  /// Raises `GamePassEvent` with the record's `gameName`.
  void dateover();

 private:
  bool reportedData = false;
};

/// Makes `S1_BoxKeyGet` placeable in scene files, with `dateover` bindable.
void registerS1_BoxKeyGet(engine::Registry& reg);
