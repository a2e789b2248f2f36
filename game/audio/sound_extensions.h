#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/time/routine.h"

/// Volume fades for any audio output, on real time so that they go on while the game's time
/// scale is 0.
class SoundExtensions {
 public:
  /// Plays `clip` on `source` from silence, fading up to `volume` over `duration` seconds.
  static void PlayWithFadeIn(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip, float volume,
                             float duration);
  /// Fades `source` from its current volume to `volume` over `duration` seconds; it keeps playing.
  static void StopWithFadeOut(engine::AudioSource& source, float volume, float duration);

 private:
  static void AudioFade(engine::AudioSource& source, float start, float end, float duration);
  static engine::Routine Fade(engine::AudioSource& source, float start, float end, float duration);
};
