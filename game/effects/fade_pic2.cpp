#include "game/effects/fade_pic2.h"

#include "engine/object/lifetime.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

void FadePic2::awake() {
  // Hides the next picture on waking, so that the tap has something to reveal.
  if (engine::GameObject* next = fadePicNext.get()) next->setActive(false);
  if (engine::GameObject* picture = fadepic.get()) Spritefadepic = picture->getComponent<engine::SpriteRenderer>();
}

void FadePic2::EmptyClicked() { TODODestroy(); }

void FadePic2::TODODestroy() {
  if (engine::GameObject* next = fadePicNext.get()) next->setActive(true);
  // Invoked after the picture is shown, so listeners already find it active.
  onFinish.invoke();
}

// The destruction is timed on its own, in real time, rather than chained to the fade (which
// runs on game time): with a slowed clock the picture goes before it has faded out.
void FadePic2::FadeDestroy() {
  engine::SpriteRenderer* renderer = Spritefadepic.get();
  if (!renderer) {
    reportMissing(reportedRenderer, *this, "FadePic2", "Spritefadepic");
    return;
  }
  // The fade and the timer run side by side and share nothing but their length of 3 seconds, so a
  // change to one needs the same change to the other.
  engine::tweens::fade(engine::TweenManager::of(engine()), *renderer, 0, 3);
  engine::TweenManager::of(engine()).delayedCall(3, engine::Callback::bind<&FadePic2::destroyFaded>(this));
}

void FadePic2::destroyFaded() {
  // The picture may have been destroyed elsewhere before the timer fires.
  if (engine::GameObject* picture = fadepic.get()) engine::destroy(picture);
}

void registerFadePic2(engine::Registry& reg) {
  registerInteractiveBase<FadePic2>(reg, "FadePic2")
      .field<&FadePic2::fadepic>("fadepic", "The picture that fades away.")
      .field<&FadePic2::fadePicNext>("fadePicNext", "Hidden when the component wakes, shown on a tap.")
      .field<&FadePic2::Spritefadepic>("Spritefadepic", "What is faded; taken from fadepic when the component wakes.")
      .field<&FadePic2::onFinish>("onFinish", "Runs on a tap.")
      .method<&FadePic2::TODODestroy>("TODODestroy", "Shows the next picture and runs onFinish; nothing fades.")
      .method<&FadePic2::FadeDestroy>("FadeDestroy", "Fades the picture out over 3 seconds, then destroys it.");
}
