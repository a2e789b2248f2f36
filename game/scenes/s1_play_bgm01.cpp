/*
 * Swaps the background music for a song played as a sound effect. Without a sound manager nothing
 * happens; otherwise the music is stopped before the song starts.
 */
#include "game/scenes/s1_play_bgm01.h"

#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"

void S1_PlayBGM01::BGMStart() {
  SoundManager* sound = SoundManager::instance.get();
  if (!sound) return;
  sound->StopBGM();
  sound->PlaySound(Globals::sound_sing, 1);
}

void registerS1_PlayBGM01(engine::Registry& reg) {
  reg.component<S1_PlayBGM01>("S1_PlayBGM01")
      .method<&S1_PlayBGM01::BGMStart>("BGMStart", "Stops the background music and plays the song as a sound effect.");
}
