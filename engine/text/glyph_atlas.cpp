/*
 * Fills pages with bitmaps placed left to right on a shelf, starting a shelf below when the row is
 * full and a page when the height runs out. An oversized bitmap gets a page of its own size and
 * leaves the open shelf as it was, so later small ones continue there.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Empty pixels between neighbouring bitmaps, so a renderer's bilinear filtering does not bleed.
constexpr int kPadding = 1;
}  // namespace

AtlasPage& GlyphAtlas::newPage(int width, int height) {
  AtlasPage& page = pages_.emplace_back();
  page.width = width;
  page.height = height;
  page.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return page;
}

AtlasRect GlyphAtlas::add(int width, int height, const uint8_t* pixels, int pitch) {
  if (width <= 0 || height <= 0) return {};
  size_t pageIndex;
  int x, y;
  // Padding counts towards the limit: a side of 511 fits a regular page, 512 does not.
  if (width + kPadding > kPageSize || height + kPadding > kPageSize) {
    pageIndex = pages_.size();
    newPage(width, height);
    x = y = 0;
  } else {
    if (shelfPage_ == SIZE_MAX || shelfX_ + width + kPadding > kPageSize) {
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    // Checked even if the shelf did not change, because a taller bitmap can push the open shelf
    // past the page's bottom.
    if (shelfPage_ == SIZE_MAX || shelfY_ + height + kPadding > kPageSize) {
      shelfPage_ = pages_.size();
      newPage(kPageSize, kPageSize);
      shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    pageIndex = shelfPage_;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  }
  AtlasPage& page = pages_[pageIndex];
  for (int row = 0; row < height; ++row)
    std::memcpy(&page.pixels[static_cast<size_t>(y + row) * static_cast<size_t>(page.width) + static_cast<size_t>(x)],
                pixels + static_cast<ptrdiff_t>(row) * pitch, static_cast<size_t>(width));
  ++page.version;
  return {static_cast<uint16_t>(pageIndex), static_cast<uint16_t>(x), static_cast<uint16_t>(y),
          static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
}

}  // namespace engine
