#include "engine/ui/image.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::setNativeSize() {
  RectTransform* rect = gameObject()->getComponent<RectTransform>();
  if (!sprite || !rect) return;
  // The size is what the anchors' span leaves over, so stretched anchors end up at the native
  // size too.
  const Vec2 span = rect->rectSize() - rect->size;
  rect->size = Vec2{static_cast<float>(sprite->width), static_cast<float>(sprite->height)} - span;
}

void registerImage(Registry& registry) {
  registry.component<Image>("Image")
      .field<&Image::sprite>("sprite", "The picture filling the rectangle; none fills it with plain `color`.")
      .field<&Image::color>("color", "Multiplies the picture; the enclosing groups' opacity multiplies its alpha.")
      .field<&Image::raycastTarget>(
          "raycastTarget", "Whether the image catches the pointer, and so blocks what lies below it.")
      .method<&Image::setNativeSize>("SetNativeSize", "Resizes the rectangle to the picture's size in pixels.");
}

}  // namespace engine::ui
