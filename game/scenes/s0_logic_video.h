#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "engine/video/video_player.h"

/// Watches the opening video and, once it shows its last frame, puts the scene's first
/// conversation in its place.
class S0_logicVideo : public engine::Component {
 public:
  /// Plays the opening clip.
  engine::Ref<engine::VideoPlayer> vp;
  /// The object that shows the video.
  engine::Ref<engine::GameObject> videoholder;
  /// The object that holds what follows the video (the conversation).
  engine::Ref<engine::GameObject> talkholder;

 protected:
  void awake() override;
  void update() override;

 private:
  bool reportedPlayer = false;
};

/// Makes `S0_logicVideo` placeable in scene files.
void registerS0_logicVideo(engine::Registry& reg);
