/*
 * Blinks the image on its own object once, at start. The image is looked up on waking, start
 * builds one looping sequence of a fade in and a fade out, and the sequence's completion makes the
 * image opaque again.
 */
#include "game/effects/image_flash.h"

#include "engine/base/log.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"

void ImageFlash::awake() { spriteImage = gameObject()->getComponent<engine::ui::Image>(); }

void ImageFlash::start() {
  engine::ui::Image* image = spriteImage.get();
  if (!image) {
    // The message names the sprite flash: both flashes share their wording.
    engine::log::error("SpriteFlash: Image component is not assigned.");
    return;
  }
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  // Each blink is split evenly: with a flashDuration of 0.5 and a flashCount of 3, the fades take
  // 0.25 seconds each and the whole run 1.5 seconds.
  const float half = flashDuration * 0.5f;
  flashSequence = tweens.sequence();
  flashSequence.append(engine::tweens::fade(tweens, *image, 1, half).ease(engine::Ease::InQuad))
      .append(engine::tweens::fade(tweens, *image, 0, half).ease(engine::Ease::OutQuad))
      .loops(flashCount, engine::LoopType::Restart)
      .onComplete(engine::Callback::bind<&ImageFlash::settle>(this));
}

// The last fade of the sequence ends at alpha 0, so without this step the image would stay
// invisible.
void ImageFlash::settle() {
  if (engine::ui::Image* image = spriteImage.get()) {
    engine::Color opaque = image->color();
    opaque.a = 1;
    image->setColor(opaque);
  }
}

void registerImageFlash(engine::Registry& reg) {
  reg.component<ImageFlash>("ImageFlash")
      .field<&ImageFlash::spriteImage>("spriteImage",
                                       "The blinking image; the own object's image, taken when the component wakes.")
      .field<&ImageFlash::flashDuration>("flashDuration", "Seconds of one blink (in and out).")
      .field<&ImageFlash::flashCount>("flashCount", "Number of blinks.");
}
