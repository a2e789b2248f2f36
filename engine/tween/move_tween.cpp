#include "engine/tween/move_tween.h"

#include "engine/engine.h"
#include "engine/reflect/registry.h"

namespace engine {

void MoveTween::Play() {
  GameObject* object = gameObject();
  engine().tweens().kill(object);
  engine().tweens().localMove(object, transform().localPosition() + by, duration);
}

void registerMoveTween(Registry& registry) {
  registry.component<MoveTween>("MoveTween")
      .field<&MoveTween::by>("by", "The move, in local units, added to where the object stands when `Play` is called.")
      .field<&MoveTween::duration>("duration", "Seconds of game time the move takes.")
      .method<&MoveTween::Play>("Play", "Starts the move from where the object stands now.");
}

}  // namespace engine
