#include "game/effects/fade_pic.h"

#include "engine/engine.h"
#include "engine/tween/presentation_tweens.h"
#include "game/core/missing_reference.h"

void FadePic::awake() {
  if (engine::GameObject* picture = fadepic.get()) spriteRenderer = picture->getComponent<engine::SpriteRenderer>();
}

void FadePic::EmptyClicked() { FadeDestroy(); }

void FadePic::FadeDestroy() {
  if (engine::GameObject* next = fadePicNext.get()) next->setActive(true);
  engine::SpriteRenderer* renderer = spriteRenderer.get();
  if (!renderer) {
    reportMissing(reportedRenderer, *this, "FadePic", "spriteRenderer");
    return;
  }
  engine::tweens::fade(engine().tweens(), *renderer, 0, 2).onComplete(engine::Callback::bind<&FadePic::destroyFaded>(this));
}

void FadePic::destroyFaded() {
  if (engine::GameObject* picture = fadepic.get()) engine().destroy(picture);
  onfinish.invoke();
}

void registerFadePic(engine::Registry& reg) {
  registerInteractiveBase<FadePic>(reg, "FadePic")
      .field<&FadePic::fadepic>("fadepic")
      .field<&FadePic::fadePicNext>("fadePicNext")
      .field<&FadePic::spriteRenderer>("spriteRenderer")
      .field<&FadePic::onfinish>("onfinish")
      .method<&FadePic::FadeDestroy>("FadeDestroy");
}
