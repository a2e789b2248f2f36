#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/time/clock.h"

namespace engine {

/// The headless device: it sounds nothing and keeps a record of every voice instead, timed by
/// the engine's clock, so that tests and headless runs can check what played, where and when.
/// A voice sounds for its clip's length of real time (sound does not follow the time scale).
class RecordingAudioDevice final : public AudioDevice {
 public:
  /// A volume a voice was given after it started, and when (real time).
  struct VolumeChange {
    double realTime;
    float volume;
  };

  /// Everything known about one voice.
  struct Played {
    Voice voice;
    std::string clip;
    std::string output;
    /// Game and real time when it started.
    double gameTime;
    double realTime;
    /// The volume it started with, and every later change in order.
    float volume;
    std::vector<VolumeChange> volumeChanges;
    bool loop;
    bool oneShot;
    /// The clip's length in seconds.
    double length;
    /// Real time of the stop that silenced it, if one did.
    std::optional<double> stoppedAt;

    /// The volume now: the last change, or the starting one.
    float currentVolume() const { return volumeChanges.empty() ? volume : volumeChanges.back().volume; }
    /// True when it sounds at real time `t`.
    bool soundsAt(double t) const;
  };

  explicit RecordingAudioDevice(const Clock& clock) : clock_(clock) {}

  Voice play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void stop(Voice voice) override;
  void setVolume(Voice voice, float volume) override;
  bool isSounding(Voice voice) const override;
  /// Only noted: the voices are timed by the engine's clock, which stands still while the
  /// platform holds the game paused.
  void setPaused(bool paused) override { paused_ = paused; }
  /// True while the platform holds the sound paused.
  bool paused() const { return paused_; }

  /// Every voice started since the last `clear`, in start order.
  const std::vector<Played>& played() const { return played_; }
  /// The record of a voice, or null (never started, or cleared).
  const Played* find(Voice voice) const;
  /// The voices sounding at real time `t`, in start order.
  std::vector<const Played*> soundingAt(double t) const;
  /// The voices sounding now.
  std::vector<const Played*> sounding() const { return soundingAt(clock_.unscaledTime()); }
  /// The id the next voice will get: a mark to find the voices started after it.
  Voice nextVoice() const { return static_cast<Voice>(firstVoice_ + played_.size()); }
  /// The clips of the voices started at or after the mark `first`, in start order.
  std::vector<std::string> clipsSince(Voice first) const;
  /// Forgets the record; voices started before read as silent from then on.
  void clear();

 private:
  // Position of a voice's record in played_, or played_.size() for none.
  size_t indexOf(Voice voice) const;
  Played* record(Voice voice);

  const Clock& clock_;
  std::vector<Played> played_;
  uint32_t firstVoice_ = 1;  // the id of played_[0]
  bool paused_ = false;
};

}  // namespace engine
