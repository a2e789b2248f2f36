/*
 * Loads a font file into FreeType and turns characters into coverage bitmaps in a glyph atlas.
 * Opening stores the face last, so a font without a face counts as empty and its measuring and
 * drawing calls return early. Requests for glyphs and line measures clamp the pixel size, look in
 * their cache, and compute on a miss. The face holds one size and one glyph slot at a time, so the
 * size must be set before a glyph is loaded.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/file_bytes.h"
#include "engine/base/log.h"
#include "engine/platform/content_files.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;

uint64_t glyphKey(char32_t c, int pixelSize, bool bold, bool italic) {
  // Italic is bit 0, bold bit 1, the size starts at bit 2 and the character at bit 16. The largest
  // size, 1024, shifts to 4096, well below 65536, so sizes cannot run into the character.
  return (static_cast<uint64_t>(c) << 16) | (static_cast<uint64_t>(pixelSize) << 2) | (bold ? 2u : 0u) |
         (italic ? 1u : 0u);
}

// Blank advance, in ems, for a space the font lacks.
float missingSpaceWidth(char32_t c) {
  // A negative result means the character is not one of these blanks, so the caller draws the box
  // instead.
  switch (c) {
    case U' ':
    case 0xA0:
      return 0.25f;
    case 0x3000:
      return 1.0f;
    default:
      return -1.0f;
  }
}

std::string describe(FT_Error error) {
  if (const char* text = FT_Error_String(error)) return text;
  return "FreeType error " + std::to_string(error);
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::filesystem::path& path) {
  std::string error;
  std::shared_ptr<Font> font = open(path, path.string(), error);
  if (!font->valid()) log::error(error);
  return font;
}

std::shared_ptr<Font> Font::empty() { return std::shared_ptr<Font>(new Font({})); }

std::shared_ptr<Font> Font::open(const std::filesystem::path& path, std::string_view label, std::string& error) {
  std::shared_ptr<Font> font(new Font(path));
  const std::string prefix = "Font '" + std::string(label) + "' could not be loaded: ";
  FT_Library library = nullptr;
  if (const FT_Error e = FT_Init_FreeType(&library)) {
    error = prefix + describe(e);
    return font;
  }
  // Handed over before the next early return, so the destructor frees the library on every later
  // failure.
  font->library_ = library;
  // Read through the content reader, which refuses what is not a regular file before reading.
  std::string problem;
  if (!contentFiles().read(path, kMaxContentFileBytes, font->bytes_, problem)) {
    error = prefix + problem;
    return font;
  }
  FT_Face face = nullptr;
  if (const FT_Error e =
          FT_New_Memory_Face(library, font->bytes_.data(), static_cast<FT_Long>(font->bytes_.size()), 0, &face)) {
    error = prefix + describe(e);
    return font;
  }
  // Any pixel size may be asked for later, which needs outlines. The font does not own the face
  // yet, so it is released here by hand.
  if (!FT_IS_SCALABLE(face)) {
    error = prefix + "it has no outlines";
    FT_Done_Face(face);
    return font;
  }
  font->face_ = face;
  font->faceBold_ = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  font->faceItalic_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  return font;
}

std::shared_ptr<Resource> loadFontResource(const std::filesystem::path& file, std::string_view label, Resources&,
                                           std::string& error) {
  std::shared_ptr<Font> font = Font::open(file, label, error);
  if (!font->valid()) return nullptr;
  return font;
}

Font::~Font() {
  // The face goes first because closing the library also destroys its remaining faces; the bytes
  // it reads from are freed after this body.
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

int Font::pixelSize(float size) {
  // Written as a negated comparison so that NaN also gives the minimum.
  if (!(size >= kMinPixelSize)) return kMinPixelSize;
  if (size >= kMaxPixelSize) return kMaxPixelSize;
  return static_cast<int>(std::lround(size));
}

bool Font::setSize(int pixelSize) {
  // currentSize_ changes only on success, so it matches the face, and its initial 0 never equals a
  // clamped size.
  if (currentSize_ == pixelSize) return true;
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  currentSize_ = pixelSize;
  return true;
}

LineMetrics Font::lineMetrics(int pixelSize) {
  if (!face_) return {};
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (const auto found = metrics_.find(pixelSize); found != metrics_.end()) return found->second;
  LineMetrics m;
  if (setSize(pixelSize)) {
    const FT_Size_Metrics& sm = face_->size->metrics;
    // FreeType gives these in 1/64 pixel, with the descender negative below the baseline: 1216 and
    // -320 become 19 and 5, so the line height is at least 24.
    m.ascender = static_cast<float>(sm.ascender) / 64.0f;
    m.descender = static_cast<float>(-sm.descender) / 64.0f;
    m.lineHeight = std::max(static_cast<float>(sm.height) / 64.0f, m.ascender + m.descender);
  }
  metrics_.emplace(pixelSize, m);
  return m;
}

bool Font::hasGlyph(char32_t c) const { return face_ && FT_Get_Char_Index(face_, c) != 0; }

const Glyph& Font::glyph(char32_t c, int pixelSize, bool bold, bool italic) {
  static const Glyph none;
  if (!face_) return none;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const uint64_t key = glyphKey(c, pixelSize, bold, italic);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // The returned reference survives later insertions, because unordered_map does not move its
  // elements when it grows and nothing here erases them.
  return glyphs_.emplace(key, rasterise(c, pixelSize, bold, italic)).first->second;
}

Glyph Font::rasterise(char32_t c, int pixelSize, bool bold, bool italic) {
  if (!setSize(pixelSize)) return {};
  const FT_UInt index = FT_Get_Char_Index(face_, c);
  if (index == 0) {
    if (const float em = missingSpaceWidth(c); em >= 0) return {{}, 0, 0, em * static_cast<float>(pixelSize)};
    return box(pixelSize, bold);
  }
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return box(pixelSize, bold);
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // The outline must be slanted and thickened before rendering replaces it with pixels; the
    // advance is read afterwards, so it includes the widening from emboldening.
    if (italic && !faceItalic_) FT_GlyphSlot_Oblique(slot);
    if (bold && !faceBold_) FT_GlyphSlot_Embolden(slot);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return box(pixelSize, bold);
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph g;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.advance = static_cast<float>(slot->advance.x) / 64.0f;
  // When nothing is copied, the rectangle keeps its zero size, which means nothing to draw, while
  // the advance still moves the pen.
  if (bitmap.pitch > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
    g.bitmap = atlas_.add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.buffer, bitmap.pitch);
  return g;
}

// The stand-in for a character the font lacks: a hollow box about the height of a capital.
Glyph Font::box(int pixelSize, bool bold) {
  // At 32 pixels the box is 16 wide and 22 high with a stroke of 2 (3 when bold), and a margin of
  // 2 on each side makes the advance 20. The minimums keep tiny sizes visible.
  const int width = std::max(3, pixelSize / 2);
  const int height = std::max(3, pixelSize * 7 / 10);
  const int stroke = std::max(1, pixelSize / (bold ? 10 : 16));
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (x < stroke || y < stroke || x >= width - stroke || y >= height - stroke)
        pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = 255;
  Glyph g;
  g.bitmap = atlas_.add(width, height, pixels.data(), width);
  g.left = std::max(1, pixelSize / 16);
  g.top = height;
  g.advance = static_cast<float>(width + 2 * g.left);
  return g;
}

}  // namespace engine
