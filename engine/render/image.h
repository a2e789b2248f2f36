#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

/// A number no other image of this process has had, for `Image::id`.
inline uint64_t newImageId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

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
  /// Tells this image from one that a backend saw earlier at the same address (a freed image's
  /// memory reused), so a texture cached by address is never shown for the wrong picture.
  uint64_t id = newImageId();

  int bytesPerPixel() const { return format == Format::Rgba8 ? 4 : 1; }
};

}  // namespace engine
