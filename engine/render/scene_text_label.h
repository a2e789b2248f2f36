#pragma once

#include "engine/base/affine2.h"
#include "engine/base/vec.h"
#include "engine/render/draw_list.h"
#include "engine/text/rich_text_label.h"

namespace engine {

class GlyphImages;
class Registry;

/// A rich-text label in the scene: drawn with the scene's sprites through the main camera, in
/// sorting order then hierarchy order, and moved, turned and scaled with its object.
///
/// Its rectangle is `size` world units, centred on the object's position. The text inside is
/// measured in the pixels pictures are measured in, the game's pixels per unit: at 100 pixels
/// per unit, `fontSize` 50 makes lines about half a world unit apart, so a label sized like the
/// art beside it looks as it did in the drawing program. A label that names no font takes the
/// game's default font; one whose font failed to load draws nothing.
class SceneTextLabel : public RichTextLabel {
 public:
  /// Width and height of the rectangle in world units.
  Vec2 size{4, 1};
  /// Draw layer, shared with sprite renderers: higher orders draw over lower ones.
  int sortingOrder = 0;

  /// Appends the glyph quads: `worldToScreen` is the camera's map, `pixelsPerUnit` the game's.
  void appendTo(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit, GlyphImages& pages);
};

/// Registers `SceneTextLabel` with the fields every label kind has plus size and sortingOrder,
/// after `registerRichTextLabel`.
void registerSceneTextLabel(Registry& registry);

}  // namespace engine
