#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Registry;
}

/// The game's one audio player: background music and one-shot effects by resource path, all
/// through the audio output on the manager's own object.
class SoundManager : public engine::Component {
 public:
  /// The manager that woke last; reads as none once that manager is destroyed.
  static inline engine::Ref<SoundManager> instance;

  /// The clip at resource path `path`, looked up anew on every call; none when there is no
  /// resource there. A file there that is not a sound logs one error line (the first time).
  std::shared_ptr<const engine::AudioClip> LoadAudio(std::string_view path);
  /// Replaces the music by the clip at `name`, from its beginning. `volume` is accepted and not
  /// applied: the music plays at the output's own volume.
  void PlayBGM(std::string_view name, float volume);
  /// Stops the music.
  void StopBGM();
  /// Plays the clip at `path` once at `volume` times the output's volume, over whatever plays.
  void PlaySound(std::string_view path, float volume);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<const engine::AudioClip> GetAudio(std::string_view path);
  nlohmann::ordered_json music() const;

  engine::Ref<engine::AudioSource> audioOutput;
  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> dictAudio;
};

/// Makes `SoundManager` placeable in scene files, with `StopBGM` bindable.
void registerSoundManager(engine::Registry& reg);
