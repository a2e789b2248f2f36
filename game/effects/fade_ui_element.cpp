#include "game/effects/fade_ui_element.h"

#include "engine/engine.h"
#include "engine/tween/presentation_tweens.h"
#include "game/core/missing_reference.h"

engine::Delegate<void()> FadeUIElement::clickListener() {
  return engine::Delegate<void()>::bind<&FadeUIElement::FadeAndShowNext>(this);
}

void FadeUIElement::start() {
  if (engine::ui::Button* button = fadeButton.get()) button->onClick.addListener(clickListener());
}

// The button may outlive this component; it must not keep calling into it.
void FadeUIElement::onDestroy() {
  if (engine::ui::Button* button = fadeButton.get()) button->onClick.removeListener(clickListener());
}

void FadeUIElement::FadeAndShowNext() {
  currentFadeOutTween.kill();
  nextFadeInTween.kill();
  engine::TweenManager& tweens = engine().tweens();
  if (engine::ui::Image* image = fadeImage.get())
    currentFadeOutTween = engine::tweens::fade(tweens, *image, 0, 1);
  else
    reportMissing(reportedImage, *this, "FadeUIElement", "fadeImage");

  engine::GameObject* next = nextImageObject.get();
  if (!next) {
    reportMissing(reportedNext, *this, "FadeUIElement", "nextImageObject");
    return;
  }
  next->setActive(true);
  if (engine::ui::Image* nextImage = next->getComponent<engine::ui::Image>())
    nextFadeInTween = engine::tweens::fade(tweens, *nextImage, 1, 1).onComplete([this] { onfinish.invoke(); }).link(this);
  else
    reportMissing(reportedNext, *this, "FadeUIElement", "nextImageObject's Image");
}

void registerFadeUIElement(engine::Registry& reg) {
  reg.component<FadeUIElement>("FadeUIElement")
      .field<&FadeUIElement::fadeButton>("fadeButton")
      .field<&FadeUIElement::fadeImage>("fadeImage")
      .field<&FadeUIElement::nextImageObject>("nextImageObject")
      .field<&FadeUIElement::onfinish>("onfinish")
      .method<&FadeUIElement::FadeAndShowNext>("FadeAndShowNext");
}
