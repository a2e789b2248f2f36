/*
 * Hides the follow-up object on waking and polls the clip; once it has ended, the follow-up is
 * shown and the video hidden.
 */
#include "game/scenes/s0_logic_video.h"

#include "engine/base/log.h"
#include "game/core/missing_reference.h"
#include "game/scenes/video_end.h"

void S0_logicVideo::awake() {
  if (engine::GameObject* talk = talkholder.get()) talk->setActive(false);
}

void S0_logicVideo::update() {
  const engine::VideoPlayer* player = vp.get();
  if (!player) return reportMissing(reportedPlayer, *this, "S0_logicVideo", "vp");
  if (!videoEnded(*player)) return;
  engine::log::info("视频播放完毕");
  // No flag marks the switch as done, so it is applied again on each update while videoEnded
  // holds; other code that hides talkholder in that time will see it shown again.
  if (engine::GameObject* talk = talkholder.get()) talk->setActive(true);
  if (engine::GameObject* video = videoholder.get()) video->setActive(false);
}

void registerS0_logicVideo(engine::Registry& reg) {
  reg.component<S0_logicVideo>("S0_logicVideo")
      .field<&S0_logicVideo::vp>("vp", "Plays the opening clip.")
      .field<&S0_logicVideo::videoholder>("videoholder", "The object that shows the video.")
      .field<&S0_logicVideo::talkholder>("talkholder",
                                         "The object that holds what follows the video (the conversation).");
}
