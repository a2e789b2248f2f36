/*
 * Fades an image in and out and then hides its object, as a chain in which the completion of each
 * step starts the next. `fade` holds whichever half is running, which lets a new enabling stop it.
 */
#include "game/effects/fade_in_out_then_disable.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"

// The lookup replaces whatever was assigned to `imageToFade` before.
void FadeInOutThenDisable::awake() { imageToFade = gameObject()->getComponent<engine::ui::Image>(); }

void FadeInOutThenDisable::onEnable() {
  if (!imageToFade) {
    engine::log::error("ImageToFade is not assigned.");
    return;
  }
  // An enabling while the last fade still runs starts the fade afresh instead of a second one.
  fade.kill();
  fade = engine::tweens::fade(engine::TweenManager::of(engine()), *imageToFade, 1, fadeDuration)
             .onComplete(engine::Callback::bind<&FadeInOutThenDisable::fadeOut>(this));
}

void FadeInOutThenDisable::fadeOut() {
  // If the image is gone by now, the chain stops here: the object stays active and `finishEvent`
  // is not invoked.
  if (!imageToFade) return;
  fade = engine::tweens::fade(engine::TweenManager::of(engine()), *imageToFade, 0, fadeDuration)
             .onComplete(engine::Callback::bind<&FadeInOutThenDisable::finish>(this));
}

void FadeInOutThenDisable::finish() {
  // Hiding comes before the event, so a listener that enables the object again starts a fresh fade
  // that is not hidden afterwards.
  gameObject()->setActive(false);
  finishEvent.invoke();
}

void registerFadeInOutThenDisable(engine::Registry& reg) {
  reg.component<FadeInOutThenDisable>("FadeInOutThenDisable")
      .field<&FadeInOutThenDisable::imageToFade>(
          "imageToFade", "The image that fades; the image of its own object, taken when it wakes.")
      .field<&FadeInOutThenDisable::fadeDuration>("fadeDuration", "Seconds of each half of the fade.")
      .field<&FadeInOutThenDisable::finishEvent>("finishEvent", "Invoked at the end.");
}
