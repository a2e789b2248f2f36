/*
 * Lets a scene start a relative move of its own object by calling a registered operation.
 */
#include "engine/tween/move_tween.h"

#include "engine/engine.h"
#include "engine/reflect/registry.h"

namespace engine {

void MoveTween::Play() {
  GameObject* object = gameObject();
  // Stopped before the new move starts, so two moves never write the same position.
  engine().tweens().kill(object);
  engine().tweens().localMove(object, transform().localPosition() + by, duration);
}

void registerMoveTween(Registry& registry) {
  registry.component<MoveTween>("MoveTween")
      .field<&MoveTween::by>("by")
      .field<&MoveTween::duration>("duration")
      .method<&MoveTween::Play>("Play");
}

}  // namespace engine
