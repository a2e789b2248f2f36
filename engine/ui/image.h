#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/object/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// A picture (or, without one, a plain colour) filling its object's rectangle.
class Image : public Component {
 public:
  /// The picture; none draws the rectangle in plain `color`.
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> sprite);
  /// Multiplies the picture, each channel held to 0..1; its alpha is further multiplied by the
  /// enclosing groups' opacity.
  Color color() const { return color_; }
  void setColor(Color color);
  /// Whether the image catches the pointer (and so blocks what lies below it).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on);

  /// Resizes the object's rectangle to the picture's size in pixels (nothing without a picture
  /// or a rectangle transform).
  void setNativeSize();

 private:
  friend void registerImage(Registry& registry);

  std::shared_ptr<const Sprite> sprite_;
  Color color_;
  bool raycastTarget_ = true;
};

/// Registers `Image` for scene files.
void registerImage(Registry& registry);

}  // namespace engine::ui
