#include "game/effects/smooth_breathing.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

void SmoothBreathing::start() {
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  restScale = transform().localScale();
  const float half = period * 0.5f;
  breathSequence = tweens.sequence();
  if (loopWhenValueEqualsNegativeOne == -1) {
    breathSequence.append(tweens.scale(gameObject(), restScale * (1 + scaleAmp.x), half).ease(engine::Ease::InOutSine))
        .loops(-1, engine::LoopType::Restart);
  }
  // Without the growth this step keeps the scale where it is: nothing visible happens.
  breathSequence.append(tweens.scale(gameObject(), restScale, half).ease(engine::Ease::InOutSine));
}

// Killed in mid-breath, the sequence would leave the object part grown; it is put back at rest.
void SmoothBreathing::onDestroy() {
  if (!breathSequence) return;
  breathSequence.kill();
  transform().setLocalScale(restScale);
}

void registerSmoothBreathing(engine::Registry& reg) {
  reg.component<SmoothBreathing>("SmoothBreathing")
      .field<&SmoothBreathing::scaleAmp>("scaleAmp", "Only X is read: the relative growth, on all three axes.")
      .field<&SmoothBreathing::period>("period", "Seconds of one breath in and out.")
      .field<&SmoothBreathing::loopWhenValueEqualsNegativeOne>("loopWhenValueEqualsNegativeOne",
                                                               "The breath runs only when this is −1.");
}
