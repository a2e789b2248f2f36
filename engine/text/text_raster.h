#pragma once

#include <cstdint>

#include "engine/base/vec.h"

namespace engine {

class GlyphAtlas;
class TextLayout;

/// A writable RGBA8 image (straight alpha, rows `stride` bytes apart) that the caller owns.
struct Rgba8View {
  /// The first row.
  uint8_t* pixels = nullptr;
  /// Size in pixels.
  int width = 0, height = 0;
  /// Bytes from one row to the next.
  int stride = 0;
};

/// Composites laid-out text over `target` with the rectangle's top-left corner at `origin`:
/// each glyph's coverage times its colour's alpha (clamped to 0..1) blends the colour over what
/// is there. Pixels outside the target are skipped. This is the software path used by headless
/// drawing and screenshots.
void drawText(const TextLayout& layout, const GlyphAtlas& atlas, Rgba8View target, Vec2 origin);

}  // namespace engine
