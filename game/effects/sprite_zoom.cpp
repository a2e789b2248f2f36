#include "game/effects/sprite_zoom.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/registry.h"

namespace {
constexpr float kZoomSeconds = 0.5f;
}

void SpriteZoom::start() {
  originalPosition = transform().position();
  originalScale = transform().localScale();
}

// Both movements aim at the scale taken at the first frame, so a tap or a restore over a running
// one replaces it and never drifts.
void SpriteZoom::EmptyClicked() {
  zoom.kill();
  transform().setPosition({0, 0, 0});
  zoom = engine()
             .tweens()
             .scale(gameObject(), originalScale * zoomScale, kZoomSeconds)
             .ease(engine::Ease::InOutQuad)
             .onComplete(engine::Callback::bind<&SpriteZoom::zoomed>(this));
  engine::log::info("Target move.");
}

void SpriteZoom::zoomed() { onZoom.invoke(); }

void SpriteZoom::RestoreOriginalScale() {
  zoom.kill();
  transform().setPosition(originalPosition);
  zoom = engine().tweens().scale(gameObject(), originalScale, kZoomSeconds).ease(engine::Ease::InOutQuad);
}

void registerSpriteZoom(engine::Registry& reg) {
  registerInteractiveBase<SpriteZoom>(reg, "SpriteZoom")
      .field<&SpriteZoom::zoomScale>("zoomScale")
      .field<&SpriteZoom::onZoom>("onZoom")
      .field<&SpriteZoom::originalScale>("originalScale")
      .field<&SpriteZoom::originalPosition>("originalPosition")
      .method<&SpriteZoom::RestoreOriginalScale>("RestoreOriginalScale");
}
