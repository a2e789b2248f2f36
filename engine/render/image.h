#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory, rows top to bottom: a decoded picture (RGBA, 8 bits per channel, straight
/// alpha) or a glyph atlas (one coverage byte per pixel). Backends upload an image once and
/// upload it again only when `version` changes.
struct Image {
  enum class Format { Rgba8, Alpha8 };
  int width = 0;
  int height = 0;
  Format format = Format::Rgba8;
  std::vector<uint8_t> pixels;
  /// Bumped by whoever changes `pixels` after the first draw (video frames, atlas growth).
  uint32_t version = 0;

  int bytesPerPixel() const { return format == Format::Rgba8 ? 4 : 1; }
};

}  // namespace engine
