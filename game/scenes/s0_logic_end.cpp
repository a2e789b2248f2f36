/*
 * Polls the ending clip every frame and, at its last frame, hides it and asks the transition
 * manager to leave the ending.
 */
#include "game/scenes/s0_logic_end.h"

#include <string>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "game/core/missing_reference.h"
#include "game/flow/transition_manager.h"
#include "game/scenes/video_end.h"

void S0_logicEnd::update() {
  const engine::VideoPlayer* player = vp.get();
  if (!player) return reportMissing(reportedPlayer, *this, "S0_logicEnd", "vp");
  // With 100 frames, this lets the code below run at frame 99.
  if (!videoEnded(*player)) return;
  engine::log::info("视频播放完毕");
  if (engine::GameObject* video = videoholder.get()) video->setActive(false);
  if (handedOver) return;
  TransitionManager* transitions = TransitionManager::Instance();
  const engine::Scene* active = engine().activeScene();
  if (!transitions || !active) return;
  transitions->LeaveEnding(active->name());
  // The request counts as taken only if a transition is running after it; otherwise the flag stays
  // false and the next update asks again.
  handedOver = transitions->transitioning();
}

void registerS0_logicEnd(engine::Registry& reg) {
  reg.component<S0_logicEnd>("S0_logicEnd")
      .field<&S0_logicEnd::vp>("vp", "Plays the ending clip.")
      .field<&S0_logicEnd::videoholder>("videoholder", "The object that shows the ending clip.");
}
