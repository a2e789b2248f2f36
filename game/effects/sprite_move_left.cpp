/*
 * Starts one tween along X at the object's first frame and passes its completion on to the
 * listeners of `onMoveComplete`.
 */
#include "game/effects/sprite_move_left.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

void SpriteMoveLeft::start() {
  // The local X is negated before the distance comes off: from 2 with a distance of 3 the target
  // is -5.
  const float targetX = -transform().localPosition().x - moveDistance;
  engine::TweenManager::of(engine())
      .moveX(gameObject(), targetX, duration)
      .onComplete(engine::Callback::bind<&SpriteMoveLeft::moveEnded>(this));
}

void SpriteMoveLeft::moveEnded() { onMoveComplete.invoke(); }

void registerSpriteMoveLeft(engine::Registry& reg) {
  reg.component<SpriteMoveLeft>("SpriteMoveLeft")
      .field<&SpriteMoveLeft::moveDistance>("moveDistance", "Distance term of the target X.")
      .field<&SpriteMoveLeft::duration>("duration", "Seconds of the move.")
      .field<&SpriteMoveLeft::onMoveComplete>("onMoveComplete", "Invoked when the move ends.");
}
