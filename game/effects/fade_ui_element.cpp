/*
 * Cross-fades two user-interface images when a button is clicked. Start-up only binds the click;
 * each click then cuts off the two stored fades and starts a new pair. The two fades run side by
 * side, and the end of the fade in leads to the callbacks in onfinish.
 */
#include "game/effects/fade_ui_element.h"

#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

// The listener is bound to this component: once it is destroyed the button skips it.
void FadeUIElement::start() {
  if (engine::ui::Button* button = fadeButton.get())
    button->onClick.addListener(engine::Callback::bind<&FadeUIElement::FadeAndShowNext>(this));
}

void FadeUIElement::FadeAndShowNext() {
  // Both handles are stopped before new fades start, so a quick second click does not leave two
  // tweens driving the same alpha.
  currentFadeOutTween.kill();
  nextFadeInTween.kill();
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  // A missing fadeImage is reported, but the next image still fades in.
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
  // onfinish hangs on this fade alone: without a next object or an Image on it, the callbacks do
  // not run.
  if (engine::ui::Image* nextImage = next->getComponent<engine::ui::Image>())
    nextFadeInTween =
        engine::tweens::fade(tweens, *nextImage, 1, 1).onComplete(engine::Callback::bind<&FadeUIElement::finish>(this));
  else
    reportMissing(reportedNext, *this, "FadeUIElement", "nextImageObject's Image");
}

void FadeUIElement::finish() { onfinish.invoke(); }

void registerFadeUIElement(engine::Registry& reg) {
  reg.component<FadeUIElement>("FadeUIElement")
      .field<&FadeUIElement::fadeButton>("fadeButton", "Starts the change.")
      .field<&FadeUIElement::fadeImage>("fadeImage", "The image that fades out (and stays shown, invisible).")
      .field<&FadeUIElement::nextImageObject>("nextImageObject", "The object whose image fades in.")
      .field<&FadeUIElement::onfinish>("onfinish", "Runs when the new image is fully shown.")
      .method<&FadeUIElement::FadeAndShowNext>("FadeAndShowNext",
                                               "Fades fadeImage out and the next image in, over 1 second each.");
}
