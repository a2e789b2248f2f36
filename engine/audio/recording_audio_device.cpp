/*
 * Keeps one record per started voice and answers what sounds by comparing the clock with the
 * start, length and stop time in that record. Voice ids are consecutive, so a record's position in
 * played_ is its id minus firstVoice_. Records are only appended, or all dropped together by
 * clear, which moves firstVoice_ on so that old ids match nothing.
 */
#include "engine/audio/recording_audio_device.h"

#include "engine/audio/audio_clip.h"

namespace engine {

bool RecordingAudioDevice::Played::soundsAt(double t) const {
  // The start counts as sounding, the stop and the end do not: a 2 second clip started at 5 sounds
  // from 5 until just before 7.
  if (t < realTime || (stoppedAt && *stoppedAt <= t)) return false;
  return loop ? length > 0 : t - realTime < length;
}

Voice RecordingAudioDevice::play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip) return Voice::None;
  // The id is derived from the size of played_, so it has to be taken before the record is added.
  const Voice voice = nextVoice();
  played_.push_back({voice,
                     clip->name,
                     std::string(settings.output),
                     clock_.time(),
                     clock_.unscaledTime(),
                     settings.volume,
                     {},
                     settings.loop,
                     settings.oneShot,
                     clip->length(),
                     std::nullopt});
  return voice;
}

size_t RecordingAudioDevice::indexOf(Voice voice) const {
  const auto id = static_cast<uint32_t>(voice);
  // The lower bound is tested first because the unsigned subtraction would wrap for a smaller id;
  // Voice::None is 0 and always falls below it.
  return id < firstVoice_ || id - firstVoice_ >= played_.size() ? played_.size() : id - firstVoice_;
}

RecordingAudioDevice::Played* RecordingAudioDevice::record(Voice voice) {
  const size_t i = indexOf(voice);
  return i < played_.size() ? &played_[i] : nullptr;
}

const RecordingAudioDevice::Played* RecordingAudioDevice::find(Voice voice) const {
  const size_t i = indexOf(voice);
  return i < played_.size() ? &played_[i] : nullptr;
}

void RecordingAudioDevice::stop(Voice voice) {
  Played* p = record(voice);
  const double now = clock_.unscaledTime();
  // A voice that has already ended or been stopped keeps its record, so stoppedAt holds the first
  // stop.
  if (p && p->soundsAt(now)) p->stoppedAt = now;
}

void RecordingAudioDevice::setVolume(Voice voice, float volume) {
  Played* p = record(voice);
  const double now = clock_.unscaledTime();
  // Setting the same volume again adds no entry, so a caller may repeat it every frame.
  if (p && p->soundsAt(now) && p->currentVolume() != volume) p->volumeChanges.push_back({now, volume});
}

bool RecordingAudioDevice::isSounding(Voice voice) const {
  const Played* p = find(voice);
  return p && p->soundsAt(clock_.unscaledTime());
}

std::vector<const RecordingAudioDevice::Played*> RecordingAudioDevice::soundingAt(double t) const {
  std::vector<const Played*> found;
  for (const Played& p : played_)
    if (p.soundsAt(t)) found.push_back(&p);
  return found;
}

std::vector<std::string> RecordingAudioDevice::clipsSince(Voice first) const {
  std::vector<std::string> clips;
  for (const Played& p : played_)
    if (p.voice >= first) clips.push_back(p.clip);
  return clips;
}

void RecordingAudioDevice::clear() {
  // After three voices with ids 1 to 3, the next id is 4 both before and after clearing.
  firstVoice_ += static_cast<uint32_t>(played_.size());
  played_.clear();
}

}  // namespace engine
