#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "engine/video/video_player.h"

/// Watches the ending video and, once it shows its last frame, returns the player to the menu
/// through the transition manager, exactly once.
class S0_logicEnd : public engine::Component {
 public:
  /// Plays the ending clip.
  engine::Ref<engine::VideoPlayer> vp;
  /// The object that shows it.
  engine::Ref<engine::GameObject> videoholder;

 protected:
  void update() override;

 private:
  bool reportedPlayer = false;
  // Set once the transition manager has taken the request. The end test keeps holding while the
  // ending scene stays loaded, and a request after the fade-out would start a second transition;
  // a refused request (a fade already running, a paused game) is made again the next frame.
  bool handedOver = false;
};

/// Makes `S0_logicEnd` placeable in scene files.
void registerS0_logicEnd(engine::Registry& reg);
