/*
 * Answers an empty-handed tap by showing a picture fully, then the object's first child, and then
 * running onFinish. awake looks up the renderer that FadeThis needs, so it has to run before the
 * first tap.
 */
#include "game/scenes/s1_final_space.h"

#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

void S1_FinalSpace::awake() {
  // A set fadepic overrides whatever the scene bound to Spritefadepic; without one, the bound
  // renderer stays in use.
  if (engine::GameObject* picture = fadepic.get()) Spritefadepic = picture->getComponent<engine::SpriteRenderer>();
}

void S1_FinalSpace::EmptyClicked() {
  FadeThis();
  if (engine::GameObject* content = gameObject()->child(0)) content->setActive(true);
  onFinish.invoke();
}

// A fade of no duration: the alpha lands at this frame's tween advance, before the frame is drawn.
void S1_FinalSpace::FadeThis() {
  engine::SpriteRenderer* picture = Spritefadepic.get();
  // A missing renderer ends only the fade: EmptyClicked goes on to show the child and run
  // onFinish.
  if (!picture) {
    reportMissing(reportedPicture, *this, "S1_FinalSpace", "Spritefadepic");
    return;
  }
  engine::tweens::fade(engine::TweenManager::of(engine()), *picture, 3, 0);
}

void registerS1_FinalSpace(engine::Registry& reg) {
  registerInteractiveBase<S1_FinalSpace>(reg, "S1_FinalSpace")
      .field<&S1_FinalSpace::fadepic>("fadepic", "The picture shown fully.")
      .field<&S1_FinalSpace::Spritefadepic>("Spritefadepic",
                                            "Its renderer, taken from fadepic when the component wakes.")
      .field<&S1_FinalSpace::onFinish>("onFinish", "Runs on a tap.")
      .method<&S1_FinalSpace::FadeThis>("FadeThis", "Shows the picture fully, alone.");
}
