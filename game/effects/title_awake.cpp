/*
 * Chains two scale tweens of equal length, the second started when the first completes.
 */
#include "game/effects/title_awake.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

namespace {
constexpr float kStepSeconds = 0.1f;
}

void TitleAwake::start() {
  // Read before the first tween changes it, since `popBack` aims at this value: a scale of 2 grows
  // to 2.2 and returns to 2.
  originalScale = transform().localScale();
  engine::TweenManager::of(engine())
      .scale(gameObject(), originalScale * zoomScale, kStepSeconds)
      .ease(engine::Ease::InOutQuad)
      .onComplete(engine::Callback::bind<&TitleAwake::popBack>(this));
}

void TitleAwake::popBack() {
  engine::TweenManager::of(engine()).scale(gameObject(), originalScale, kStepSeconds).ease(engine::Ease::InOutQuad);
}

void registerTitleAwake(engine::Registry& reg) {
  reg.component<TitleAwake>("TitleAwake")
      .field<&TitleAwake::originalScale>("originalScale", "The scale the title pops back to.");
}
