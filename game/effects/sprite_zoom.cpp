/*
 * Switches an object between a resting pose and a zoomed one, jumping in position and tweening in
 * scale. The first frame records the resting pose, which both directions read, so it has to come
 * before either of them. They share one tween handle, and each kills what is running there before
 * it stores its own.
 */
#include "game/effects/sprite_zoom.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"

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
  // An original scale of 2 with `zoomScale` 1.5 gives 3, on a repeated tap too, since the current
  // scale is not read. Only this tween reports its end.
  zoom = engine::TweenManager::of(engine())
             .scale(gameObject(), originalScale * zoomScale, kZoomSeconds)
             .ease(engine::Ease::InOutQuad)
             .onComplete(engine::Callback::bind<&SpriteZoom::zoomed>(this));
  engine::log::info("Target move.");
}

void SpriteZoom::zoomed() { onZoom.invoke(); }

void SpriteZoom::RestoreOriginalScale() {
  zoom.kill();
  transform().setPosition(originalPosition);
  zoom =
      engine::TweenManager::of(engine()).scale(gameObject(), originalScale, kZoomSeconds).ease(engine::Ease::InOutQuad);
}

void registerSpriteZoom(engine::Registry& reg) {
  registerInteractiveBase<SpriteZoom>(reg, "SpriteZoom")
      .field<&SpriteZoom::zoomScale>("zoomScale", "Factor of the scale when zoomed.")
      .field<&SpriteZoom::onZoom>("onZoom", "Invoked when the zoom has grown.")
      .field<&SpriteZoom::originalScale>("originalScale", "The scale the object returns to when restored.")
      .field<&SpriteZoom::originalPosition>("originalPosition", "The position the object returns to when restored.")
      .method<&SpriteZoom::RestoreOriginalScale>("RestoreOriginalScale",
                                                 "Jumps back to where it was and scales back over 0.5 seconds.");
}
