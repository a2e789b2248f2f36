/*
 * Plays a component's own clip and overlapping one-shots as voices on the engine's audio device.
 * The clip has a single voice, main_, while each one-shot is kept with its own volume factor so
 * that later volume changes can be applied to it. Whether a voice has ended is always asked of the
 * device, so main_ may still hold the id of a clip that ran out. Disabling the component silences
 * both kinds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"
#include "engine/time/clock.h"

namespace engine {

AudioDevice& AudioSource::device() const { return AudioDevice::of(engine()); }

void AudioSource::setVolume(float volume) {
  volume_ = volume >= 0 ? std::min(volume, 1.0f) : 0;  // NaN reads as silence
  if (main_ != Voice::None) device().setVolume(main_, volume_);
  // Each one-shot keeps its own factor: with volume 0.5 and a scale of 0.5 it is set to 0.25.
  for (const OneShot& s : oneShots_) device().setVolume(s.voice, volume_ * s.scale);
}

bool AudioSource::canPlay() const {
  if (isActiveAndEnabled()) return true;
  log::error("AudioSource on \"" + objectPath(*gameObject()) + "\": cannot play while disabled or inactive");
  return false;
}

void AudioSource::play() {
  // Stopping comes before the checks, so a call without a clip, or on a disabled output, still
  // ends the old sound.
  stop();
  if (!clip || !canPlay()) return;
  const std::string output = objectPath(*gameObject());
  main_ = device().play(clip, {volume_, loop, output, false});
  // Start, length and looping are noted for this voice, because clip and loop may be changed while
  // it sounds and time() must go on describing what was started.
  mainStart_ = Clock::of(engine()).unscaledTime();
  mainLength_ = clip->length();
  mainLoops_ = loop;
}

void AudioSource::stop() {
  if (main_ == Voice::None) return;
  device().stop(main_);
  main_ = Voice::None;
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !canPlay()) return;
  // Forget the ones that ended, so the list stays as long as what overlaps.
  AudioDevice& d = device();
  std::erase_if(oneShots_, [&d](const OneShot& s) { return !d.isSounding(s.voice); });
  // Negative and NaN factors become 0; there is no upper limit, so a factor of 2 at volume 0.5
  // plays at 1.
  const float scale = volumeScale >= 0 ? volumeScale : 0;
  const std::string output = objectPath(*gameObject());
  const Voice voice = d.play(oneShot, {volume_ * scale, false, output, true});
  if (voice != Voice::None) oneShots_.push_back({voice, scale});
}

bool AudioSource::isPlaying() const { return main_ != Voice::None && device().isSounding(main_); }

double AudioSource::time() const {
  if (!isPlaying()) return 0;
  const double elapsed = Clock::of(engine()).unscaledTime() - mainStart_;
  // A 3 second loop that started 7.5 seconds ago is 1.5 seconds into its third round.
  return mainLoops_ ? std::fmod(elapsed, mainLength_) : elapsed;
}

void AudioSource::stopAll() {
  stop();
  for (const OneShot& s : oneShots_) device().stop(s.voice);
  oneShots_.clear();
}

void AudioSource::awake() { setVolume(volume_); }

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stopAll(); }

void registerAudioSource(Registry& reg) {
  reg.component<AudioSource>("AudioSource")
      .field<&AudioSource::clip>("clip", "The sound `Play` plays; a change applies from the next `Play`.")
      .field<&AudioSource::volume_>("volume", "Loudness from 0 to 1; what is sounding follows a change at once.")
      .field<&AudioSource::loop>("loop", "Whether `Play` repeats the clip until `Stop`.")
      .field<&AudioSource::playOnAwake>("playOnAwake", "Plays the clip each time the component becomes enabled.")
      .method<&AudioSource::play>("Play", "Starts the clip from its beginning.")
      .method<&AudioSource::stop>("Stop", "Stops the clip; one-shots already started play to their end.");
}

}  // namespace engine
