/*
 * Steps through a list of pictures, one hand-over per request. A request fades the current picture
 * out; the completion of that fade hides it, advances the index and fades the next one in. The
 * index and the handle of the running fade carry the state between these steps, and the handle
 * turns requests away while it is set.
 */
#include "game/effects/sequential_activation.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/missing_reference.h"

void SequentialActivation::start() {
  // Counting starts at 1 because the first object is left as the scene has it.
  for (size_t i = 1; i < objects.size(); ++i)
    if (engine::GameObject* object = objects[i].get()) object->setActive(false);
}

// An Image is preferred over a SpriteRenderer when the object has both. With neither, the lack is
// reported and an empty handle comes back.
engine::Tween SequentialActivation::fadePicture(engine::GameObject& object, float alpha) {
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  if (auto* image = object.getComponent<engine::ui::Image>())
    return engine::tweens::fade(tweens, *image, alpha, fadeDuration);
  if (auto* sprite = object.getComponent<engine::SpriteRenderer>())
    return engine::tweens::fade(tweens, *sprite, alpha, fadeDuration);
  reportMissing(*this, "SequentialActivation", "picture (an Image or a SpriteRenderer) of " + object.name());
  return {};
}

void SequentialActivation::ActivateSequence() {
  if (handOver) return;
  if (currentActiveIndex >= static_cast<int>(objects.size())) {
    engine::log::error("No more objects to activate.");
    return;
  }
  engine::GameObject* current = objects[currentActiveIndex].get();
  // An empty entry is reported and the index stays, so the chain does not move past it.
  if (!current)
    return reportMissing(*this, "SequentialActivation", "objects[" + std::to_string(currentActiveIndex) + "]");
  current->setActive(true);
  handOver = fadePicture(*current, 0).onComplete(engine::Callback::bind<&SequentialActivation::fadedOut>(this));
}

// The index moves on only here, after the fade out. With three objects, the third request fades
// out the last one and leaves the index at 3; a fourth logs the error.
void SequentialActivation::fadedOut() {
  if (engine::GameObject* current = objects[currentActiveIndex].get()) current->setActive(false);
  ++currentActiveIndex;
  // Cleared before the early return, so the handle is set again only if a next object starts its
  // fade in.
  handOver = {};
  if (currentActiveIndex >= static_cast<int>(objects.size())) return;
  if (engine::GameObject* next = objects[currentActiveIndex].get()) {
    next->setActive(true);
    // This fade is stored as well, which makes requests wait until the new picture has come in. It
    // runs from whatever alpha the picture already has.
    handOver = fadePicture(*next, 1);
  }
}

void registerSequentialActivation(engine::Registry& reg) {
  reg.component<SequentialActivation>("SequentialActivation")
      .field<&SequentialActivation::objects>(
          "objects", "The chain, in order; each carries a picture (a user-interface image or a sprite).")
      .field<&SequentialActivation::fadeDuration>("fadeDuration", "Seconds of each fade.")
      .field<&SequentialActivation::currentActiveIndex>("currentActiveIndex", "Index in objects of the one shown now.")
      .method<&SequentialActivation::ActivateSequence>(
          "ActivateSequence", "Fades from the current object to the next; a call during a fade is dropped.");
}
