#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/object/component.h"
#include "engine/render/sprite.h"

namespace engine {

class Registry;

/// Draws a sprite at its object's place in the world, through the main camera. Renderers draw
/// in sorting order (higher on top), then in hierarchy order.
class SpriteRenderer : public Component {
 public:
  /// The picture; none draws nothing.
  std::shared_ptr<const Sprite> sprite;
  /// Tint of the picture (alpha above 1 draws as opaque).
  Color color;
  /// Draw layer: higher orders draw over lower ones.
  int sortingOrder = 0;
  /// A second tint multiplied with `color`, for effects set by code (not a scene field).
  Color materialColor;

  /// The colour the picture is drawn with: colour × material colour, channel by channel, each
  /// factor held to 0..1 first.
  Color tint() const;
};

/// Registers `SpriteRenderer` and its scene fields.
void registerSpriteRenderer(Registry& registry);

}  // namespace engine
