/*
 * Finds or creates the cached image for an atlas page, then copies the page's pixels in if its
 * version has moved since the last copy.
 */
#include "engine/render/glyph_images.h"

#include "engine/text/font.h"

namespace engine {

const Image* GlyphImages::page(const std::shared_ptr<Font>& font, uint16_t page) {
  const std::vector<AtlasPage>& pages = font->atlas().pages();
  if (page >= pages.size()) return nullptr;
  const AtlasPage& source = pages[page];
  Entry* entry = nullptr;
  for (const auto& e : entries_)
    if (e->font == font && e->page == page) entry = e.get();
  if (!entry) {
    // Starting one version away from the source makes the comparison below fail for a new entry,
    // so its pixels are copied on this first request.
    entries_.push_back(std::make_unique<Entry>(Entry{font, page, source.version + 1, {}}));
    entry = entries_.back().get();
    entry->image.format = Image::Format::Alpha8;
  }
  if (entry->atlasVersion != source.version) {
    entry->image.width = source.width;
    entry->image.height = source.height;
    entry->image.pixels.assign(source.pixels.begin(), source.pixels.end());
    ++entry->image.version;
    entry->atlasVersion = source.version;
  }
  return &entry->image;
}

}  // namespace engine
