#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Font;

/// The pages of fonts' glyph atlases as draw-list images (one coverage byte per pixel), so that
/// text draws as tinted quads like everything else. A page is copied when first drawn and again
/// only when the atlas changed it; an unchanged label costs nothing here. The renderer keeps the
/// one that the scene's labels and the user-interface layer's share.
class GlyphImages {
 public:
  /// The image of page `page` of the font's atlas, brought up to date.
  const Image* page(const std::shared_ptr<Font>& font, uint16_t page);

 private:
  struct Entry {
    // Held, so that a later font can never take the address of one whose pages are cached.
    std::shared_ptr<Font> font;
    uint16_t page;
    uint32_t atlasVersion;
    Image image;
  };
  std::vector<std::unique_ptr<Entry>> entries_;  // images stay put: draw lists point at them
};

}  // namespace engine
