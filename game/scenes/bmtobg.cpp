/*
 * Grows a picture with a sound and runs onFinish after a delay. changebm starts the tween and the
 * timer together, so the timer counts from the call: 3 seconds less the 2 of growth leaves about 1
 * second at full size.
 */
#include "game/scenes/bmtobg.h"

#include "engine/tween/tween_manager.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"

void Bmtobg::changebm() {
  engine::TweenManager::of(engine()).scale(gameObject(), {2, 2, 2}, 2);
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(Globals::sound_firelose, 1);
  engine::TweenManager::of(engine()).delayedCall(3, engine::Callback::bind<&Bmtobg::finish>(this));
}

void Bmtobg::finish() { onFinish.invoke(); }

void Bmtobg::bmani() {}

void registerBmtobg(engine::Registry& reg) {
  reg.component<Bmtobg>("Bmtobg")
      .field<&Bmtobg::onFinish>("onFinish", "Runs 3 seconds after changebm.")
      .method<&Bmtobg::changebm>(
          "changebm", "Grows the object to twice its size over 2 seconds, plays fire, runs onFinish 3 s later.")
      .method<&Bmtobg::bmani>("bmani", "Does nothing; kept for content that binds it.");
}
