/*
 * Holds what an image draws and whether it catches the pointer, marking the object changed only
 * when a value differs. `setNativeSize` leaves the image itself alone and resizes the rectangle
 * transform on the same object.
 */
#include "engine/ui/image.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
  // Compares pointers, so another `Sprite` object with identical contents still counts as a
  // change.
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  markObjectChanged();
}

void Image::setColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  markObjectChanged();
}

void Image::setRaycastTarget(bool on) {
  if (raycastTarget_ == on) return;
  raycastTarget_ = on;
  markObjectChanged();
}

void Image::setNativeSize() {
  RectTransform* rect = gameObject()->getComponent<RectTransform>();
  if (!sprite_ || !rect) return;
  // The size is what the anchors' span leaves over, so stretched anchors end up at the native
  // size too.
  const Vec2 span = rect->rectSize() - rect->size();
  // With anchors spanning 800 units and a picture 200 wide, the size becomes 200 - 800 = -600, and
  // `rectSize` gives 800 - 600 = 200.
  rect->setSize(Vec2{static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)} - span);
}

void registerImage(Registry& registry) {
  registry.component<Image>("Image")
      .field<&Image::sprite_>("sprite", "The picture filling the rectangle; none fills it with plain `color`.")
      .field<&Image::color_>("color", "Multiplies the picture; the enclosing groups' opacity multiplies its alpha.")
      .field<&Image::raycastTarget_>("raycastTarget",
                                     "Whether the image catches the pointer, and so blocks what lies below it.")
      .method<&Image::setNativeSize>("SetNativeSize", "Resizes the rectangle to the picture's size in pixels.");
}

}  // namespace engine::ui
