/*
 * Makes the scene object of a passed puzzle untappable and invisible, then runs its follow-up
 * actions, and registers the component with its fields and that step. `isPass` has to be set
 * before UpdateMiniGameState is called, because the call acts on the value it finds.
 */
#include "game/puzzles/mini_game.h"

#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/missing_reference.h"
#include "game/core/puzzle_key_attribute.h"
#include "game/core/scene_name_attribute.h"

void MiniGame::UpdateMiniGameState() {
  if (!isPass) return;
  // A missing collider or renderer is a content fault; the rest of the steps still run, so the
  // follow-up actions are not lost with it.
  if (auto* coll = gameObject()->getComponent<engine::BoxCollider2D>())
    coll->setEnabled(false);
  else
    reportMissing(reportedCollider, *this, "MiniGame", "BoxCollider2D");
  // Only the colour changes: alpha 0 hides the sprite while the renderer itself stays enabled.
  if (auto* renderer = gameObject()->getComponent<engine::SpriteRenderer>())
    renderer->color = engine::Color{1, 1, 1, 0};
  else
    reportMissing(reportedRenderer, *this, "MiniGame", "SpriteRenderer");
  // Runs last, so the actions find the object already changed; every call with `isPass` set
  // invokes them again.
  OnGameFinish.invoke();
}

void registerMiniGame(engine::Registry& reg) {
  reg.component<MiniGame>("MiniGame")
      .field<&MiniGame::OnGameFinish>("OnGameFinish", "The follow-up actions of a passed puzzle, bound in the scene.")
      .field<&MiniGame::gameName>("gameName", "The key of the puzzle this object stands for.")
      .attribute<SceneNameAttribute>()
      .attribute<PuzzleKeyAttribute>()
      .field<&MiniGame::isPass>("isPass",
                                "Whether the puzzle is passed; set by the game manager once it knows the key.")
      .method<&MiniGame::UpdateMiniGameState>(
          "UpdateMiniGameState", "When passed: disables the collider, hides the sprite and runs OnGameFinish.");
}
