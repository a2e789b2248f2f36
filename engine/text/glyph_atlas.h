#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Where one glyph's coverage bitmap lies in a glyph atlas.
struct AtlasRect {
  /// Index into `GlyphAtlas::pages()`.
  uint16_t page = 0;
  /// Top-left corner and size in the page, in pixels (zero size: nothing to draw).
  uint16_t x = 0, y = 0, width = 0, height = 0;
};

/// One 8-bit coverage image of an atlas. `version` grows whenever pixels are added, so a renderer
/// re-uploads a page only when it changed.
struct AtlasPage {
  /// Size in pixels.
  int width = 0, height = 0;
  /// Coverage, one byte per pixel, rows top to bottom.
  std::vector<uint8_t> pixels;
  /// Count of changes to `pixels`.
  uint32_t version = 0;
};

/// Packs glyph bitmaps into pages, shelf by shelf. Bitmaps are never moved or removed, so an
/// `AtlasRect` stays valid for the atlas's lifetime.
class GlyphAtlas {
 public:
  /// Side of a regular page; a bitmap larger than that gets a page of its own.
  static constexpr int kPageSize = 512;

  /// Copies a `width` × `height` bitmap (rows `pitch` bytes apart) in and returns where it lies.
  AtlasRect add(int width, int height, const uint8_t* pixels, int pitch);

  /// Coverage (0..255) at (x, y) of `page`.
  uint8_t coverage(int page, int x, int y) const {
    const AtlasPage& p = pages_[static_cast<size_t>(page)];
    return p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)];
  }
  /// Every page, for a renderer to upload.
  const std::vector<AtlasPage>& pages() const { return pages_; }

 private:
  AtlasPage& newPage(int width, int height);

  std::vector<AtlasPage> pages_;
  // The open shelf of the last regular page.
  size_t shelfPage_ = SIZE_MAX;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
