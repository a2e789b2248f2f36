#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/object/component.h"

namespace engine {

struct AudioClip;
class Registry;

/// A sound output on a scene object: it plays its own clip (once or looping) and any number of
/// one-shots over it, all through the engine's audio device. Its voices stop when the component
/// is disabled, its object leaves the active hierarchy, or it is destroyed.
class AudioSource : public Component {
 public:
  /// What `play` plays; a change applies from the next `play`.
  std::shared_ptr<const AudioClip> clip;
  /// Whether `play` loops the clip until `stop`; a change applies from the next `play`.
  bool loop = false;
  /// Plays the clip each time the component becomes enabled.
  bool playOnAwake = true;

  /// The output's loudness, 0..1.
  float volume() const { return volume_; }
  /// Sets the loudness (clamped to 0..1); what is sounding follows at once, one-shots keeping
  /// their factor, so a fade can write it every frame.
  void setVolume(float volume);

  /// Starts the clip from its beginning, replacing what the clip was playing (one-shots go on).
  /// With no clip it only stops; a disabled or inactive output plays nothing and says so.
  void play();
  /// Stops the clip; one-shots already started play to their end.
  void stop();
  /// Plays `oneShot` once at this output's volume times `volumeScale` (at least 0), over the
  /// clip and other one-shots, without changing `clip`. Nothing for no clip.
  void playOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);

  /// True while the clip plays (one-shots do not count).
  bool isPlaying() const;
  /// Seconds into the clip (within the current round of a loop); 0 when it is not playing.
  double time() const;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend void registerAudioSource(Registry& registry);

  struct OneShot {
    Voice voice;
    float scale;
  };

  AudioDevice& device() const;
  bool canPlay() const;
  void stopAll();

  // The volume is behind a setter because a change must reach the device while it sounds; scene
  // files write it directly, before anything plays, and `awake` brings it into range.
  float volume_ = 1;
  Voice main_ = Voice::None;
  double mainStart_ = 0;  // real time the clip started
  double mainLength_ = 0;
  bool mainLoops_ = false;
  std::vector<OneShot> oneShots_;
};

/// Registers `AudioSource` for scene files: fields clip, volume, loop and playOnAwake; operations
/// Play and Stop.
void registerAudioSource(Registry& registry);

}  // namespace engine
