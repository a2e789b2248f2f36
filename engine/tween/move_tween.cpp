/*
 * Starts a relative move through the tween manager and registers the component for scene content.
 */
#include "engine/tween/move_tween.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// The kill comes before the position is read, so the end counts from where the old move stopped:
// interrupted at x = 0.4, a `by` of 1 ends at 1.4.
void MoveTween::Play() {
  GameObject* object = gameObject();
  TweenManager::of(engine()).kill(object);
  TweenManager::of(engine()).localMove(object, transform().localPosition() + by, duration);
}

void registerMoveTween(Registry& registry) {
  registry.component<MoveTween>("MoveTween")
      .field<&MoveTween::by>("by", "The move, in local units, added to where the object stands when `Play` is called.")
      .field<&MoveTween::duration>("duration", "Seconds of game time the move takes.")
      .method<&MoveTween::Play>("Play", "Starts the move from where the object stands now.");
}

}  // namespace engine
