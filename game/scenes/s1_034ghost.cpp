/*
 * Glides a ghost to its parent's origin and notifies the bound callbacks. The tween is only
 * started here, so onfinish runs with the whole 1-second move still to come.
 */
#include "game/scenes/s1_034ghost.h"

#include "engine/tween/tween_manager.h"

void S1_034ghost::pressghost() {
  engine::TweenManager::of(engine()).localMove(gameObject(), {0, 0, 0}, 1).ease(engine::Ease::InOutQuad);
  onfinish.invoke();
}

void registerS1_034ghost(engine::Registry& reg) {
  reg.component<S1_034ghost>("S1_034ghost")
      .field<&S1_034ghost::onfinish>("onfinish", "Runs as the glide starts.")
      .method<&S1_034ghost::pressghost>("pressghost",
                                        "Glides the object to its parent's origin over 1 second and runs onfinish.");
}
