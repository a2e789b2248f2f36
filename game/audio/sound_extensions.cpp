#include "game/audio/sound_extensions.h"

#include <algorithm>
#include <utility>

#include "engine/time/clock.h"

void SoundExtensions::PlayWithFadeIn(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip,
                                     float volume, float duration) {
  source.clip = std::move(clip);
  source.setVolume(0);
  source.play();
  AudioFade(source, source.volume(), volume, duration);
}

void SoundExtensions::StopWithFadeOut(engine::AudioSource& source, float volume, float duration) {
  AudioFade(source, source.volume(), volume, duration);
}

void SoundExtensions::AudioFade(engine::AudioSource& source, float start, float end, float duration) {
  // The fade belongs to the output: it ends when the output's object leaves the active
  // hierarchy or is destroyed, so it never writes to an output that is gone. Earlier fades on
  // the same output are left running, each writing the volume every frame.
  source.startRoutine(Fade(source, start, end, duration));
}

engine::Routine SoundExtensions::Fade(engine::AudioSource& source, float start, float end, float duration) {
  const engine::Clock& clock = engine::Clock::of(source.engine());
  double elapsed = 0;
  for (;;) {
    co_await engine::NextFrame{};
    elapsed += clock.unscaledDeltaTime();
    const float t = duration > 0 ? static_cast<float>(std::min(elapsed / duration, 1.0)) : 1;
    // Quad out, the tweening facility's default easing: fast at first, settling at the end.
    source.setVolume(start + (end - start) * t * (2 - t));
    if (t >= 1) co_return;
  }
}
