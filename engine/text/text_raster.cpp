/*
 * Blends the glyph quads of a finished layout into a caller-owned image on the CPU. Quads are
 * drawn in layout order, so a later one lies over an earlier one where they overlap. Each is
 * clipped to the image and then mixed in pixel by pixel.
 */
#include "engine/text/text_raster.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void drawText(const TextLayout& layout, const GlyphAtlas& atlas, Rgba8View target, Vec2 origin) {
  for (const GlyphQuad& quad : layout.quads()) {
    const int x0 = static_cast<int>(std::lround(origin.x + quad.position.x));
    const int y0 = static_cast<int>(std::lround(origin.y + quad.position.y));
    const float alpha = std::clamp(quad.color.a, 0.0f, 1.0f);
    const float rgb[3] = {std::clamp(quad.color.r, 0.0f, 1.0f), std::clamp(quad.color.g, 0.0f, 1.0f),
                          std::clamp(quad.color.b, 0.0f, 1.0f)};
    // Starting at `-y0` skips rows above the target: with `y0` = -3 the first bitmap row read is
    // 3, landing on target row 0.
    for (int y = std::max(0, -y0); y < quad.source.height && y0 + y < target.height; ++y) {
      uint8_t* row = target.pixels + static_cast<ptrdiff_t>(y0 + y) * target.stride;
      for (int x = std::max(0, -x0); x < quad.source.width && x0 + x < target.width; ++x) {
        const float a =
            alpha * static_cast<float>(atlas.coverage(quad.source.page, quad.source.x + x, quad.source.y + y)) / 255.0f;
        // Skipping zero alpha also keeps `out` above zero for the division below.
        if (a <= 0) continue;
        uint8_t* p = row + static_cast<ptrdiff_t>(x0 + x) * 4;
        const float below = static_cast<float>(p[3]) / 255.0f;
        const float out = a + below * (1 - a);
        for (int k = 0; k < 3; ++k) {
          const float dst = static_cast<float>(p[k]) / 255.0f;
          // Over a fully transparent pixel `below` is 0 and `out` equals `a`, so the glyph's
          // colour is stored undimmed.
          p[k] = toByte((rgb[k] * a + dst * below * (1 - a)) / out);
        }
        p[3] = toByte(out);
      }
    }
  }
}

}  // namespace engine
