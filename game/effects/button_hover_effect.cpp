#include "game/effects/button_hover_effect.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

namespace {
constexpr float kStepSeconds = 0.1f;
}

void ButtonHoverEffect::start() {
  button = gameObject()->getComponent<engine::ui::Button>();
  originalScale = transform().localScale();
}

bool ButtonHoverEffect::handlesPointer(engine::ui::PointerEvent event) const {
  return event == engine::ui::PointerEvent::Enter || event == engine::ui::PointerEvent::Exit;
}

void ButtonHoverEffect::onPointer(engine::ui::PointerEvent event) {
  engine::TweenManager& tweens = engine::TweenManager::of(engine());
  if (event == engine::ui::PointerEvent::Enter) {
    // Every step aims at a fixed scale, so an enter over running steps replaces them without drift.
    pulse.kill();
    settle.kill();
    pulse = tweens.scale(gameObject(), originalScale * zoomScale, kStepSeconds)
                .ease(engine::Ease::InOutQuad)
                .onComplete(engine::Callback::bind<&ButtonHoverEffect::zoomBack>(this));
  } else {
    // The enter pulse may still run; it returns to the resting scale as well.
    settle.kill();
    settle = tweens.scale(gameObject(), originalScale, kStepSeconds).ease(engine::Ease::InOutQuad);
  }
}

void ButtonHoverEffect::zoomBack() {
  pulse =
      engine::TweenManager::of(engine()).scale(gameObject(), originalScale, kStepSeconds).ease(engine::Ease::InOutQuad);
}

void registerButtonHoverEffect(engine::Registry& reg) {
  reg.component<ButtonHoverEffect>("ButtonHoverEffect")
      .field<&ButtonHoverEffect::button>("button", "The button of this object, taken when it wakes.")
      .field<&ButtonHoverEffect::originalScale>("originalScale", "The resting scale the zoom returns to.");
}
