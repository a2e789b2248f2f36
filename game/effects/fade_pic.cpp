/*
 * Swaps one picture for another on a tap: the next one appears at once while the old one fades,
 * and the completion of the fade destroys the old one and invokes `onfinish`.
 */
#include "game/effects/fade_pic.h"

#include "engine/object/lifetime.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

void FadePic::awake() {
  // Without a `fadepic`, a renderer assigned beforehand is kept.
  if (engine::GameObject* picture = fadepic.get()) spriteRenderer = picture->getComponent<engine::SpriteRenderer>();
}

void FadePic::EmptyClicked() { FadeDestroy(); }

void FadePic::FadeDestroy() {
  // Done ahead of the renderer check, so the next picture appears even when there is nothing to
  // fade; in that case `fadepic` is not destroyed and `onfinish` does not run.
  if (engine::GameObject* next = fadePicNext.get()) next->setActive(true);
  engine::SpriteRenderer* renderer = spriteRenderer.get();
  if (!renderer) {
    reportMissing(reportedRenderer, *this, "FadePic", "spriteRenderer");
    return;
  }
  engine::tweens::fade(engine::TweenManager::of(engine()), *renderer, 0, 2)
      .onComplete(engine::Callback::bind<&FadePic::destroyFaded>(this));
}

void FadePic::destroyFaded() {
  // The picture may have been destroyed elsewhere during the fade; `onfinish` runs all the same.
  if (engine::GameObject* picture = fadepic.get()) engine::destroy(picture);
  onfinish.invoke();
}

void registerFadePic(engine::Registry& reg) {
  registerInteractiveBase<FadePic>(reg, "FadePic")
      .field<&FadePic::fadepic>("fadepic", "The picture that fades away and is then destroyed.")
      .field<&FadePic::fadePicNext>("fadePicNext", "The picture shown in its place.")
      .field<&FadePic::spriteRenderer>("spriteRenderer", "What is faded; taken from fadepic when the component wakes.")
      .field<&FadePic::onfinish>("onfinish", "Runs after fadepic is destroyed.")
      .method<&FadePic::FadeDestroy>(
          "FadeDestroy", "Shows the next picture, fades this one out over 2 seconds, destroys it, runs onfinish.");
}
