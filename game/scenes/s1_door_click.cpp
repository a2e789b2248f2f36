/*
 * Opens a door in two steps: an empty-handed tap starts a swell and a timer, both of 2 seconds,
 * and the timer calls open for the rest. playmucdoor stands apart from this path.
 */
#include "game/scenes/s1_door_click.h"

#include "engine/tween/tween_manager.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/inventory/settle_bag.h"

void S1_DoorClick::EmptyClicked() {
  engine::TweenManager::of(engine()).scale(gameObject(), {2, 2, 2}, 2);
  engine::TweenManager::of(engine()).delayedCall(2, engine::Callback::bind<&S1_DoorClick::open>(this));
}

void S1_DoorClick::open() {
  // The callbacks run before the door sound and onDepart, so a handler of onopen still finds the
  // bag as it was.
  onopen.invoke();
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(Globals::sound_opendoor, 1);
  if (SettleBag* bag = SettleBag::instance.get()) bag->onDepart();
}

void S1_DoorClick::playmucdoor() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(Globals::sound_though, 1);
}

void registerS1_DoorClick(engine::Registry& reg) {
  registerInteractiveBase<S1_DoorClick>(reg, "S1_DoorClick")
      .field<&S1_DoorClick::onopen>("onopen", "Runs when the door opens.")
      .method<&S1_DoorClick::playmucdoor>("playmucdoor", "Plays the thought sound.");
}
