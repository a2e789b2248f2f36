#pragma once

#include <string>

#include "engine/base/delegate.h"

/// The way game code reaches the sound manager's operations: the sound manager binds its
/// `PlayBGM` and `PlaySound` here when it is created. Until one is bound, a request plays nothing
/// and logs nothing, as a scene setup without a sound manager leaves sound calls without a target.
struct SoundHook {
  /// The bound music operation; empty until a sound manager exists.
  static inline engine::Delegate<void(const std::string& name, float volume)> playBGM;
  /// The bound sound-effect operation; empty until a sound manager exists.
  static inline engine::Delegate<void(const std::string& path, float volume)> playSound;

  /// Replaces the background music by the clip at resource path `name`.
  static void PlayBGM(const std::string& name, float volume) {
    if (playBGM) playBGM(name, volume);
  }
  /// Plays the effect at resource path `path` once, at `volume`.
  static void PlaySound(const std::string& path, float volume) {
    if (playSound) playSound(path, volume);
  }
};
