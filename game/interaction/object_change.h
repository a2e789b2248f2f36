#pragma once

#include <memory>

#include "engine/object/callback_list.h"
#include "engine/render/sprite.h"
#include "game/interaction/interactive.h"
#include "game/interaction/opening.h"
#include "game/puzzles/mini_game_data.h"

/// An object that opens with its item and, on every later scene load in which it is done,
/// reports its mini-game as passed and runs its follow-up actions.
class ObjectChange : public Interactive {
 public:
  /// The opened picture.
  std::shared_ptr<const engine::Sprite> openSprite;
  /// Runs when a done object is restored after a scene load.
  engine::CallbackList onfinish;
  /// The mini-game reported as passed.
  std::shared_ptr<const GameRealKey_SQ> gameData;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void OnClickedAction() override;

 private:
  void OnAfterSceneLoadedEvent();

  Opening parts;
  bool reportedGameData = false;
};

/// Makes `ObjectChange` placeable in scene files.
void registerObjectChange(engine::Registry& reg);
