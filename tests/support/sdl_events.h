#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace test {

/// An SDL event of `type` with nothing else set (quit, the app's lifecycle events).
inline SDL_Event sdlEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

/// A window event of kind `what` (focus, minimise, restore...).
inline SDL_Event windowEvent(Uint8 what) {
  SDL_Event e = sdlEvent(SDL_WINDOWEVENT);
  e.window.event = what;
  return e;
}

/// A key going down or up (`type`), `repeat` set for a held key's repeats.
inline SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e = sdlEvent(type);
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

/// A silent audio device that notes every pause (true) and resume (false) in `calls`; read it
/// only after the loop that drives it has ended.
struct PauseLog : engine::AudioDevice {
  std::vector<bool>* calls;
  explicit PauseLog(std::vector<bool>* into) : calls(into) {}
  engine::Voice play(const std::shared_ptr<const engine::AudioClip>&, const engine::VoiceSettings&) override {
    return engine::Voice::None;
  }
  void stop(engine::Voice) override {}
  void setVolume(engine::Voice, float) override {}
  bool isSounding(engine::Voice) const override { return false; }
  void setPaused(bool paused) override { calls->push_back(paused); }
};

}  // namespace test
