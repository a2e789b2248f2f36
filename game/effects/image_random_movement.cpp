/*
 * Lets an image wander over its parent's rectangle. Start-up looks up both rectangles and starts
 * one endless routine, which in each round waits, picks a random target and launches a tween
 * towards it.
 */
#include "game/effects/image_random_movement.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/registry.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"

void ImageRandomMovement::start() {
  rectTransform = gameObject()->getComponent<engine::ui::RectTransform>();
  engine::GameObject* parent = gameObject()->parent();
  parentRectTransform = parent ? parent->getComponent<engine::ui::RectTransform>() : nullptr;
  // Without both rectangles the routine is not started at all, so the image stays where it is.
  if (!rectTransform || !parentRectTransform) {
    engine::log::error("ImageRandomMovement: the image and its parent must both have RectTransforms.");
    return;
  }
  startRoutine(wander());
}

// The waits do not wait for the movements: one starts every interval, and a movement longer than
// the interval overlaps the next.
engine::Routine ImageRandomMovement::wander() {
  for (;;) {
    // The wait comes first, so the first movement begins one interval after the start. With an
    // interval of 1 and a duration of 0.5, the image then rests for half of each second.
    co_await engine::WaitSeconds(movementInterval);
    // Either rectangle may have been destroyed during the wait; the routine then ends for good.
    if (!rectTransform || !parentRectTransform) co_return;
    // The size is read anew each round, so a resized parent changes the range of the next target.
    // A parent of 200 by 100 gives x from -100 to 100 and y from -50 to 50.
    const engine::Vec2 size = parentRectTransform->rectSize();
    engine::Random& random = engine::Random::of(engine());
    const engine::Vec2 to{random.range(-size.x / 2, size.x / 2), random.range(-size.y / 2, size.y / 2)};
    engine::tweens::anchorMove(engine::TweenManager::of(engine()), *rectTransform, to, moveDuration)
        .ease(engine::Ease::InOutQuad);
  }
}

void registerImageRandomMovement(engine::Registry& reg) {
  reg.component<ImageRandomMovement>("ImageRandomMovement")
      .field<&ImageRandomMovement::movementInterval>("movementInterval", "Seconds between the starts of two movements.")
      .field<&ImageRandomMovement::moveDuration>("moveDuration", "Seconds of one movement.")
      .field<&ImageRandomMovement::rectTransform>("rectTransform", "The rectangle of this object that wanders.")
      .field<&ImageRandomMovement::parentRectTransform>("parentRectTransform",
                                                        "The parent rectangle the wandering stays inside.");
}
