#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class Engine;

struct AudioClip;

/// One sound started on a device; `Voice::None` is no sound. Ids are not reused while a device
/// lives, so a stale id just reads as silent.
enum class Voice : uint32_t { None = 0 };

/// How a voice is to play.
struct VoiceSettings {
  /// Loudness factor on the clip's own level: 0 is silent, 1 unchanged.
  float volume = 1;
  /// Starts over at the end until stopped.
  bool loop = false;
  /// The object path of the output that plays it ("Scene/Room/Speaker"); for devices that
  /// record what plays, sounding ones ignore it.
  std::string_view output = {};
  /// Played as a one-shot next to the output's own clip; for recording, like `output`.
  bool oneShot = false;
};

/// Where the engine's sound goes: a device plays clips on voices and mixes them. The engine
/// holds one (`Engine::audio`); the window's device sounds, the headless one records. All calls
/// come from the main thread.
class AudioDevice {
 public:
  /// The engine's audio device, for code that reaches it without including the engine.
  static AudioDevice& of(Engine& engine);

  virtual ~AudioDevice() = default;

  /// Starts `clip` from its beginning on a new voice, keeping the clip alive while it sounds;
  /// `Voice::None` when the device cannot play it.
  virtual Voice play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
  /// Silences a voice for good; nothing for one that has ended.
  virtual void stop(Voice voice) = 0;
  /// Changes a sounding voice's volume at once.
  virtual void setVolume(Voice voice, float volume) = 0;
  /// True while the voice plays: started, not stopped, and not past the clip's end unless it loops.
  virtual bool isSounding(Voice voice) const = 0;
  /// Holds every voice where it is (the game is paused), or lets them go on from there.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace engine
