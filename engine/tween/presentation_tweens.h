#pragma once

#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class SpriteRenderer;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace ui

/// Ready tweens of the presentation components' values. Alphas above 1 are allowed; they draw
/// as fully opaque.
namespace tweens {

/// A sprite renderer's colour.
Tween color(TweenManager& tweens, SpriteRenderer& renderer, Color to, float duration);
/// A sprite renderer's alpha alone.
Tween fade(TweenManager& tweens, SpriteRenderer& renderer, float alpha, float duration);
/// An image's colour.
Tween color(TweenManager& tweens, ui::Image& image, Color to, float duration);
/// An image's alpha alone.
Tween fade(TweenManager& tweens, ui::Image& image, float alpha, float duration);
/// A group's common opacity.
Tween fade(TweenManager& tweens, ui::CanvasGroup& group, float alpha, float duration);
/// An element's anchored position.
Tween anchorMove(TweenManager& tweens, ui::RectTransform& rect, Vec2 to, float duration);

}  // namespace tweens
}  // namespace engine
