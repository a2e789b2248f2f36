/*
 * Binds component values to the tween manager: each function passes `to` a getter and a setter as
 * template arguments, then the component's address, the end value and the duration. The small
 * functions at the top adapt fields and single colour channels to that form.
 */
#include "engine/tween/presentation_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tweens {
namespace {

void setColor(SpriteRenderer& target, Color c) { target.color = c; }
float alphaOf(SpriteRenderer& target) { return target.color.a; }
void setAlpha(SpriteRenderer& target, float a) { target.color.a = a; }
float imageAlpha(ui::Image& image) { return image.color().a; }
// The colour is read afresh on each write, so the other channels keep whatever they hold by then,
// even if something else changes them during the fade.
void setImageAlpha(ui::Image& image, float a) {
  Color c = image.color();
  c.a = a;
  image.setColor(c);
}
Vec2 anchoredPositionOf(ui::RectTransform& rect) { return rect.anchoredPosition(); }
void setAnchoredPosition(ui::RectTransform& rect, Vec2 p) { rect.setAnchoredPosition(p); }

}  // namespace

Tween color(TweenManager& tweens, SpriteRenderer& renderer, Color to, float duration) {
  // The field itself serves as the getter; only the write needs a function.
  return tweens.to<&SpriteRenderer::color, &setColor>(&renderer, to, duration);
}

Tween fade(TweenManager& tweens, SpriteRenderer& renderer, float alpha, float duration) {
  return tweens.to<&alphaOf, &setAlpha>(&renderer, alpha, duration);
}

Tween color(TweenManager& tweens, ui::Image& image, Color to, float duration) {
  return tweens.to<&ui::Image::color, &ui::Image::setColor>(&image, to, duration);
}

Tween fade(TweenManager& tweens, ui::Image& image, float alpha, float duration) {
  return tweens.to<&imageAlpha, &setImageAlpha>(&image, alpha, duration);
}

Tween fade(TweenManager& tweens, ui::CanvasGroup& group, float alpha, float duration) {
  return tweens.to<&ui::CanvasGroup::alpha, &ui::CanvasGroup::setAlpha>(&group, alpha, duration);
}

Tween anchorMove(TweenManager& tweens, ui::RectTransform& rect, Vec2 to, float duration) {
  return tweens.to<&anchoredPositionOf, &setAnchoredPosition>(&rect, to, duration);
}

}  // namespace engine::tweens
