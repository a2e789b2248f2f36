/*
 * Starts tweens on colours, opacities and anchored positions by handing the tween manager a getter
 * and a setter for each value. Both are template arguments, so the small adapters here give fields
 * and member functions a form the manager can call with the target. The caller gets the manager's
 * handle back and can chain settings on it.
 */
#include "engine/tween/presentation_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tweens {
namespace {

template <typename T>
void setColor(T& target, Color c) {
  target.color = c;
}
template <typename T>
float alphaOf(T& target) {
  return target.color.a;
}
template <typename T>
void setAlpha(T& target, float a) {
  // Red, green and blue keep whatever they hold at the moment of the write, so a fade carries no
  // copy of the colour.
  target.color.a = a;
}
float groupAlpha(ui::CanvasGroup& group) { return group.alpha; }
void setGroupAlpha(ui::CanvasGroup& group, float a) { group.alpha = a; }
Vec2 anchoredPositionOf(ui::RectTransform& rect) { return rect.anchoredPosition(); }
void setAnchoredPosition(ui::RectTransform& rect, Vec2 p) { rect.setAnchoredPosition(p); }

}  // namespace

Tween color(TweenManager& tweens, SpriteRenderer& renderer, Color to, float duration) {
  // The field itself serves as the getter; only writing needs an adapter.
  return tweens.to<&SpriteRenderer::color, &setColor<SpriteRenderer>>(&renderer, to, duration);
}

Tween fade(TweenManager& tweens, SpriteRenderer& renderer, float alpha, float duration) {
  return tweens.to<&alphaOf<SpriteRenderer>, &setAlpha<SpriteRenderer>>(&renderer, alpha, duration);
}

Tween color(TweenManager& tweens, ui::Image& image, Color to, float duration) {
  return tweens.to<&ui::Image::color, &setColor<ui::Image>>(&image, to, duration);
}

Tween fade(TweenManager& tweens, ui::Image& image, float alpha, float duration) {
  return tweens.to<&alphaOf<ui::Image>, &setAlpha<ui::Image>>(&image, alpha, duration);
}

Tween fade(TweenManager& tweens, ui::CanvasGroup& group, float alpha, float duration) {
  // A group has a single opacity instead of a colour, hence its own pair of adapters.
  return tweens.to<&groupAlpha, &setGroupAlpha>(&group, alpha, duration);
}

Tween anchorMove(TweenManager& tweens, ui::RectTransform& rect, Vec2 to, float duration) {
  return tweens.to<&anchoredPositionOf, &setAnchoredPosition>(&rect, to, duration);
}

}  // namespace engine::tweens
