/*
 * Keeps diahidden out of sight until the door is tapped empty-handed, then plays a sound and shows
 * it. Nothing here hides it again, so later taps repeat the sound while it stays shown.
 */
#include "game/scenes/s1_hidden_door_click.h"

#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"

void S1_HiddenDoorClick::awake() {
  if (engine::GameObject* dia = diahidden.get()) dia->setActive(false);
}

void S1_HiddenDoorClick::EmptyClicked() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(Globals::sound_Notopen, 1);
  if (engine::GameObject* dia = diahidden.get()) dia->setActive(true);
}

void registerS1_HiddenDoorClick(engine::Registry& reg) {
  registerInteractiveBase<S1_HiddenDoorClick>(reg, "S1_HiddenDoorClick")
      .field<&S1_HiddenDoorClick::diahidden>("diahidden", "Shown when the door is tapped.");
}
