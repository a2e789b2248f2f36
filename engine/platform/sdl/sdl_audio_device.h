#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

/// The window's sound: SDL_mixer plays each voice on a mixer channel (more channels are
/// allocated when all are busy). Every clip is converted once to the device's sample format,
/// rate and channel count, and the converted sound is kept while the clip lives.
class SdlAudioDevice final : public AudioDevice {
 public:
  /// Opens the default sound output. Null after one info line when there is none (no sound
  /// card, as on build machines): the caller keeps the recording device.
  static std::unique_ptr<SdlAudioDevice> open();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  Voice play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void stop(Voice voice) override;
  void setVolume(Voice voice, float volume) override;
  void setPaused(bool paused) override;
  bool isSounding(Voice voice) const override;

  /// Mixer channels allocated so far.
  int channelCount() const { return static_cast<int>(channels_.size()); }

 private:
  struct Sound;
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::shared_ptr<Sound> sound;
  };
  // What a mixer channel plays (or last played); the voice id tells a stale voice from the
  // channel's current one.
  struct Channel {
    Voice voice = Voice::None;
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<Sound> sound;
  };

  SdlAudioDevice(int frequency, uint16_t format, int channels);
  std::shared_ptr<Sound> soundOf(const std::shared_ptr<const AudioClip>& clip);
  std::shared_ptr<Sound> convert(const AudioClip& clip) const;
  int freeChannel();
  int channelOf(Voice voice) const;

  int frequency_;
  uint16_t format_;
  int outputChannels_;
  std::unordered_map<const AudioClip*, Converted> sounds_;
  std::vector<Channel> channels_;
  uint32_t nextVoice_ = 1;
};

}  // namespace engine
