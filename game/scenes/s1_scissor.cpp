/*
 * Moves the object to a fixed point and swaps two pictures afterwards. The move and the 1.5-second
 * timer start together, and the timer, not the move's completion, calls cut.
 */
#include "game/scenes/s1_scissor.h"

#include "engine/tween/tween_manager.h"

void S1_Scissor::Scissorcut() {
  engine::TweenManager::of(engine()).localMove(gameObject(), {300, 440, 0}, 1).ease(engine::Ease::InOutQuad);
  engine::TweenManager::of(engine()).delayedCall(1.5f, engine::Callback::bind<&S1_Scissor::cut>(this));
}

// A and B are checked separately, so if one is unset or gone the other still changes.
void S1_Scissor::cut() {
  if (engine::GameObject* a = A.get()) a->setActive(false);
  if (engine::GameObject* b = B.get()) b->setActive(true);
}

void registerS1_Scissor(engine::Registry& reg) {
  reg.component<S1_Scissor>("S1_Scissor")
      .field<&S1_Scissor::A>("A", "Hidden by the cut.")
      .field<&S1_Scissor::B>("B", "Shown by the cut.")
      .method<&S1_Scissor::Scissorcut>("Scissorcut",
                                       "Moves the object to (300, 440) over 1 second, then hides A and shows B.");
}
