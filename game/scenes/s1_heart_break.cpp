/*
 * Plays a laugh while a picture fades out and back in, and removes the heart's object on an
 * empty-handed tap. heartshow starts the first fade, and its completion calls fadeBackIn for the
 * second.
 */
#include "game/scenes/s1_heart_break.h"

#include "engine/object/lifetime.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/missing_reference.h"

void S1_heartBreak::heartshow() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(Globals::sound_laughhorri, 1);
  engine::SpriteRenderer* picture = fadepic.get();
  if (!picture) {
    reportMissing(reportedPicture, *this, "S1_heartBreak", "fadepic");
    return;
  }
  // Chaining through onComplete keeps the halves in order; started together, both fades would
  // drive the same alpha.
  engine::tweens::fade(engine::TweenManager::of(engine()), *picture, 0, fadeDuration)
      .onComplete(engine::Callback::bind<&S1_heartBreak::fadeBackIn>(this));
}

void S1_heartBreak::fadeBackIn() {
  // The picture is looked up again because it may have gone during the fade-out, which lasts
  // fadeDuration seconds; in that case the second half is skipped.
  if (engine::SpriteRenderer* picture = fadepic.get())
    engine::tweens::fade(engine::TweenManager::of(engine()), *picture, 2, fadeDuration);
}

void S1_heartBreak::EmptyClicked() { engine::destroy(gameObject()); }

void registerS1_heartBreak(engine::Registry& reg) {
  registerInteractiveBase<S1_heartBreak>(reg, "S1_heartBreak")
      .field<&S1_heartBreak::fadepic>("fadepic", "The picture that flickers.")
      .field<&S1_heartBreak::fadeDuration>("fadeDuration", "Seconds of each half of the flicker.")
      .method<&S1_heartBreak::heartshow>("heartshow",
                                         "Plays the laugh and makes the picture flicker out and in again.");
}
