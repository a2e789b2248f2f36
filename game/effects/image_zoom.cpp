/*
 * Enlarges an image at its parent's centre and later returns it to its starting place and size.
 * Start-up records the resting scale and position, and both operations depend on those values, so
 * they do nothing before it has run. They share one tween handle, which lets each cut off the
 * other's scaling. Only the scale is animated; the position changes at once.
 */
#include "game/effects/image_zoom.h"

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"
#include "game/core/missing_reference.h"

namespace {
constexpr float kZoomSeconds = 0.5f;
}

void ImageZoom::start() {
  started = true;
  engine::GameObject* image = target();
  if (!image) return;
  rectTransform = image->getComponent<engine::ui::RectTransform>();
  // The position is kept in world space and is put back the same way, although zooming sets the
  // local one. The scale is local throughout.
  originalPosition = image->transform().position();
  originalScale = image->transform().localScale();
}

// Gives the object to move, or null after reporting an unset or destroyed targetImage; callers
// stop on null.
engine::GameObject* ImageZoom::target() {
  if (targetImage) return targetImage->gameObject();
  reportMissing(reportedTarget, *this, "ImageZoom", "targetImage");
  return nullptr;
}

// Both movements aim at the scale taken at start, so a zoom or a restore over a running one
// replaces it and never drifts.
void ImageZoom::OnPointerClick() {
  engine::GameObject* image = target();
  if (!image || !started) return;
  zoom.kill();
  image->transform().setLocalPosition({0, 0, 0});
  // Computed from the resting scale, not the current one: with scale (1, 1, 1) and a zoomScale of
  // 1.5, a first and a second click both aim at (1.5, 1.5, 1). The depth is left alone.
  const engine::Vec3 zoomed{originalScale.x * zoomScale, originalScale.y * zoomScale, originalScale.z};
  zoom = engine::TweenManager::of(engine())
             .scale(image, zoomed, kZoomSeconds)
             .ease(engine::Ease::InOutQuad)
             .onComplete(engine::Callback::bind<&ImageZoom::zoomed>(this));
  engine::log::info("Image zoomed.");
}

// Bound only to the end of the enlarging tween, so restoring the image does not invoke onZoom.
void ImageZoom::zoomed() { onZoom.invoke(); }

void ImageZoom::RestoreOriginalScale() {
  engine::GameObject* image = target();
  if (!image || !started) return;
  // A zoom still growing is stopped first, or two tweens would pull the scale in opposite
  // directions.
  zoom.kill();
  image->transform().setPosition(originalPosition);
  zoom = engine::TweenManager::of(engine()).scale(image, originalScale, kZoomSeconds).ease(engine::Ease::InOutQuad);
}

void registerImageZoom(engine::Registry& reg) {
  reg.component<ImageZoom>("ImageZoom")
      .field<&ImageZoom::targetImage>("targetImage", "The image that zooms.")
      .field<&ImageZoom::zoomScale>("zoomScale", "Factor of the width and height when zoomed.")
      .field<&ImageZoom::onZoom>("onZoom", "Invoked when the zoom has grown.")
      .field<&ImageZoom::originalScale>("originalScale", "The scale the image returns to when restored.")
      .field<&ImageZoom::originalPosition>("originalPosition", "The position the image returns to when restored.")
      .field<&ImageZoom::rectTransform>("rectTransform", "The rectangle of the image that zooms.")
      .method<&ImageZoom::OnPointerClick>("OnPointerClick",
                                          "Centres the image in its parent and grows it by zoomScale over 0.5 seconds.")
      .method<&ImageZoom::RestoreOriginalScale>("RestoreOriginalScale",
                                                "Puts the image back and shrinks it to its size over 0.5 seconds.");
}
