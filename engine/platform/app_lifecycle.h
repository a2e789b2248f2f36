#pragma once

#include "engine/audio/audio_device.h"
#include "engine/base/event.h"

namespace engine {

/// The application leaving the player's sight and coming back, as the platform reports it: a
/// phone's app going to the background (the home key, a call, the screen turned off) and, on the
/// desktop, the window losing its focus or being minimised. While away no frame step runs and the
/// sound is held. A phone may end a background app without a word, so the game keeps what it must
/// keep (its save) as the app leaves, not later. Defined in the header: the window module, which
/// calls it, takes the engine's code from the runner, which otherwise has no use for it.
class AppLifecycle {
 public:
  /// Raised once as the application leaves, after its sound is held.
  Event<> leaving;

  /// The platform's report that the application leaves: holds `audio` and raises `leaving`;
  /// nothing while it is already away.
  void enterBackground(AudioDevice& audio) {
    if (away_) return;
    away_ = true;
    // The sound stops first: a save may take a moment, and the player has already left.
    audio.setPaused(true);
    leaving.raise();
  }
  /// The platform's report that it is back: lets `audio` go on (the frame steps go on with it);
  /// nothing while it is not away.
  void enterForeground(AudioDevice& audio) {
    if (!away_) return;
    away_ = false;
    audio.setPaused(false);
  }
  /// True from `enterBackground` until `enterForeground`.
  bool away() const { return away_; }

 private:
  bool away_ = false;
};

}  // namespace engine
