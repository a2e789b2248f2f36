/*
 * Draws a label's laid-out glyphs as textured quads in the scene. Layout works in pixels with y
 * down, while the object's matrix takes world units with y up, so each glyph is scaled and flipped
 * before it is mapped to the screen.
 */
#include "engine/render/scene_text_label.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "engine/render/glyph_images.h"

namespace engine {

void SceneTextLabel::appendTo(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit, GlyphImages& pages) {
  if (!font() || pixelsPerUnit <= 0) return;
  // Must come before the layout is asked for, which works within this rectangle: size 4 by 1 at
  // 100 pixels per unit gives 400 by 100.
  setRectSize(size * pixelsPerUnit);
  const TextLayout& laidOut = layout();
  const Affine2 m = worldToScreen * transform().worldMatrix();
  const float k = 1 / pixelsPerUnit;
  // Glyph positions run from the rectangle's top left corner, y down, in pixels.
  const Vec2 topLeft{-size.x / 2, size.y / 2};
  for (const GlyphQuad& glyph : laidOut.quads()) {
    // Glyphs without area or alpha add no quad, and skipping them here also avoids fetching their
    // atlas page.
    if (glyph.source.width == 0 || glyph.source.height == 0 || glyph.color.a <= 0) continue;
    DrawQuad q;
    q.image = pages.page(font(), glyph.source.page);
    if (!q.image) continue;
    q.color = glyph.color;
    q.u0 = glyph.source.x;
    q.v0 = glyph.source.y;
    q.u1 = static_cast<float>(glyph.source.x + glyph.source.width);
    q.v1 = static_cast<float>(glyph.source.y + glyph.source.height);
    // With size 4 by 1 and 100 pixels per unit, a glyph at pixel (50, 20) starts at (-1.5, 0.3).
    const float left = topLeft.x + glyph.position.x * k, top = topLeft.y - glyph.position.y * k;
    const float right = left + glyph.size.x * k, bottom = top - glyph.size.y * k;
    q.corners[0] = m.apply({left, top});
    q.corners[1] = m.apply({right, top});
    q.corners[2] = m.apply({right, bottom});
    q.corners[3] = m.apply({left, bottom});
    list.quads.push_back(q);
  }
}

void registerSceneTextLabel(Registry& registry) {
  auto label = registry.component<SceneTextLabel>("SceneTextLabel");
  addLabelFields(label)
      .field<&SceneTextLabel::size>("size",
                                    "Width and height of the text's rectangle in world units, centred on the object.")
      .field<&SceneTextLabel::sortingOrder>(
          "sortingOrder", "Draw layer shared with sprite renderers: higher orders draw over lower ones.");
}

}  // namespace engine
