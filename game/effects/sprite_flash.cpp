/*
 * Blinks a sprite a set number of times at start, fading it out and back to a chosen alpha.
 * Start-up sets the material colour and builds one looping sequence; its completion writes the
 * final alpha.
 */
#include "game/effects/sprite_flash.h"

#include "engine/base/log.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"

void SpriteFlash::start() {
  engine::SpriteRenderer* renderer = spriteRenderer.get();
  // Without a renderer the error is logged and no sequence is built.
  if (!renderer) {
    engine::log::error("SpriteFlash: SpriteRenderer component is not assigned.");
    return;
  }
  renderer->materialColor = {1, 1, 1, alpha};
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  // Half the blink goes to each fade: a flashDuration of 0.4 gives 0.2 seconds out and 0.2 back.
  const float half = flashDuration * 0.5f;
  flashSequence = tweens.sequence();
  flashSequence.append(engine::tweens::fade(tweens, *renderer, 0, half).ease(engine::Ease::InQuad))
      .append(engine::tweens::fade(tweens, *renderer, alpha, half).ease(engine::Ease::OutQuad))
      .loops(flashCount, engine::LoopType::Restart)
      .onComplete(engine::Callback::bind<&SpriteFlash::settle>(this));
}

void SpriteFlash::settle() {
  // The renderer is looked up again because it may be gone by the time the blinking ends.
  if (engine::SpriteRenderer* renderer = spriteRenderer.get()) renderer->color.a = alpha;
}

void registerSpriteFlash(engine::Registry& reg) {
  reg.component<SpriteFlash>("SpriteFlash")
      .field<&SpriteFlash::spriteRenderer>("spriteRenderer", "The blinking picture.")
      .field<&SpriteFlash::alpha>("alpha", "The alpha the picture blinks back to.")
      .field<&SpriteFlash::flashDuration>("flashDuration", "Seconds of one blink (out and in).")
      .field<&SpriteFlash::flashCount>("flashCount", "Number of blinks.");
}
