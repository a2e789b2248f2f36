/*
 * Runs a chain of two tweens, each started by the completion of the one before, and ends it by
 * deactivating the object and telling the listeners. The `swing` handle doubles as the mark that a
 * swing is under way: `putBack` acts only while it is set, which lets enabling and destruction
 * call it at any time.
 */
#include "game/effects/swing_then_disable.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

namespace {
constexpr std::string_view kMissingPicture = "SpriteRendererToSwing is not assigned.";
}

void SwingThenDisable::awake() {
  if (!spriteRendererToSwing) return engine::log::error(kMissingPicture);
  // Rest is recorded once, before any swing, so an enabling in mid-swing cannot take a displaced
  // position for it.
  originalPosition = spriteRendererToSwing->gameObject()->transform().localPosition();
}

void SwingThenDisable::onEnable() {
  if (!spriteRendererToSwing) return engine::log::error(kMissingPicture);
  // An enabling during a swing starts it again from the place of rest, not from mid-swing.
  putBack();
  // A distance of 5 gives 1 and one of -0.2 gives -1; the step is one unit either way.
  const float side = swingDistance >= 0 ? 1.0f : -1.0f;
  swing = engine::TweenManager::of(engine())
              .localMove(spriteRendererToSwing->gameObject(), originalPosition + engine::Vec3{side, 0, 0},
                         swingDuration * 0.5f)
              .onComplete(engine::Callback::bind<&SwingThenDisable::swingBack>(this));
}

void SwingThenDisable::swingBack() {
  // If the reference is empty by now the chain ends here and `finish` does not run.
  if (!spriteRendererToSwing) return;
  swing = engine::TweenManager::of(engine())
              .localMove(spriteRendererToSwing->gameObject(), originalPosition, swingDuration * 0.5f)
              .onComplete(engine::Callback::bind<&SwingThenDisable::finish>(this));
}

void SwingThenDisable::finish() {
  // Marks the swing as over, so a later `putBack` leaves the picture where it is.
  swing = {};
  // Deactivation comes before the listeners: one that activates the object again starts a new
  // swing, which nothing here then undoes.
  gameObject()->setActive(false);
  finishEvent.invoke();
}

void SwingThenDisable::putBack() {
  if (!swing) return;
  swing.kill();
  if (spriteRendererToSwing) spriteRendererToSwing->gameObject()->transform().setLocalPosition(originalPosition);
}

// The picture may live on after the swing's object: it is left at rest, not in mid-swing.
void SwingThenDisable::onDestroy() { putBack(); }

void registerSwingThenDisable(engine::Registry& reg) {
  reg.component<SwingThenDisable>("SwingThenDisable")
      .field<&SwingThenDisable::spriteRendererToSwing>("spriteRendererToSwing", "The picture that swings.")
      .field<&SwingThenDisable::swingDuration>("swingDuration", "Seconds of the whole swing, out and back.")
      .field<&SwingThenDisable::swingDistance>("swingDistance",
                                               "Only its sign counts: zero or more swings right, less swings left.")
      .field<&SwingThenDisable::finishEvent>("finishEvent", "Invoked at the end.")
      .field<&SwingThenDisable::originalPosition>("originalPosition",
                                                  "The position the swing starts from and returns to.");
}
