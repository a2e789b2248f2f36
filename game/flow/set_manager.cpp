#include "game/flow/set_manager.h"

#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"

void SetManager::awake() {
  instance = this;
  if (!setui) {
    engine::log::error("SetManager: setui is not assigned.");
    return;
  }
  // Active while the scene wakes, so the panel's own components initialise with it.
  setui->setActive(true);
}

void SetManager::start() {
  if (setui) setui->setActive(false);
}

void SetManager::setStart() {
  if (setui) setui->setActive(true);
  // Each shake ends where it began; shakes still running are finished first, so that new ones
  // start from the object's place of rest rather than from a swing, and it never drifts.
  positionShake.kill(true);
  rotationShake.kill(true);
  engine::ShakeSettings position;
  position.duration = 2;
  position.strength = {0.1f, 0.1f, 0.1f};
  position.vibrato = 10;
  position.randomness = 90;
  position.snapping = false;
  position.fadeOut = true;
  position.mode = engine::ShakeMode::Full;
  engine::ShakeSettings rotation = position;
  rotation.duration = 1;
  rotation.strength = {3, 3, 3};
  positionShake = engine::TweenManager::of(engine()).shakePosition(gameObject(), position);
  rotationShake = engine::TweenManager::of(engine()).shakeRotation(gameObject(), rotation);
}

void registerSetManager(engine::Registry& reg) {
  reg.component<SetManager>("SetManager")
      .field<&SetManager::setui>("setui", "The settings panel.")
      .method<&SetManager::setStart>("setStart", "Shows the settings panel and shakes this object.");
}
