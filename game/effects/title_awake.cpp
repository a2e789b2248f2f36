/*
 * Chains two 0.1-second scale tweens, up and back, through popBack().
 */
#include "game/effects/title_awake.h"

#include "engine/engine.h"
#include "engine/reflect/registry.h"

namespace {
constexpr float kStepSeconds = 0.1f;
}

void TitleAwake::start() {
  // Recorded before the first tween changes it: a scale of 2 grows to 2.2, then popBack() returns
  // it to this value.
  originalScale = transform().localScale();
  engine()
      .tweens()
      .scale(gameObject(), originalScale * zoomScale, kStepSeconds)
      .ease(engine::Ease::InOutQuad)
      .onComplete(engine::Callback::bind<&TitleAwake::popBack>(this));
}

void TitleAwake::popBack() {
  engine().tweens().scale(gameObject(), originalScale, kStepSeconds).ease(engine::Ease::InOutQuad);
}

void registerTitleAwake(engine::Registry& reg) {
  reg.component<TitleAwake>("TitleAwake")
      .field<&TitleAwake::originalScale>("originalScale", "The scale the title pops back to.");
}
