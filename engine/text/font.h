#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/text/glyph_atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class Resources;

/// Vertical measures of a font at one pixel size, in pixels.
struct LineMetrics {
  /// Height above the baseline.
  float ascender = 0;
  /// Depth below the baseline (positive).
  float descender = 0;
  /// Distance from one baseline to the next.
  float lineHeight = 0;
};

/// A rasterised glyph: its coverage bitmap in the font's atlas and where it sits.
struct Glyph {
  /// The coverage bitmap (empty for blanks such as a space).
  AtlasRect bitmap;
  /// Offset of the bitmap's left edge from the pen position.
  int left = 0;
  /// Height of the bitmap's top edge above the baseline.
  int top = 0;
  /// How far the pen moves after this glyph.
  float advance = 0;
};

/// A TrueType or OpenType font file (the first face of a collection), rasterised on demand with
/// FreeType. Glyphs are cached per (character, pixel size, bold, italic); bold and italic are
/// synthesised (outline emboldening, a shear) unless the face itself is bold or italic. A
/// character the font lacks draws as an empty box; missing spaces become blank advances. A font
/// that fails to load logs one error line naming the file and then measures and draws nothing.
/// Pixel sizes are clamped to 1..1024. Used from the main thread only.
///
/// Fonts are also resources: a scene file's `font` field names one by its path relative to the
/// content folder, extension included, as game.json's "font" does ("fonts/NotoSansSC-Subset.otf").
class Font : public Resource {
 public:
  /// Loads the font at `path`; the result is never null, but may be empty (see `valid`).
  static std::shared_ptr<Font> load(const std::filesystem::path& path);
  /// A font that measures and draws nothing: what a label holds in place of one that failed.
  static std::shared_ptr<Font> empty();
  /// Like `load`, but a failure is one line in `error` (naming the file `label`) instead of
  /// the log.
  static std::shared_ptr<Font> open(const std::filesystem::path& path, std::string_view label, std::string& error);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// True when the file loaded; an empty font has no glyphs and zero metrics.
  bool valid() const { return face_ != nullptr; }
  /// The file this font came from.
  const std::filesystem::path& path() const { return path_; }

  /// Line measures at `pixelSize`.
  LineMetrics lineMetrics(int pixelSize);
  /// True when the font has a glyph of its own for `c` (false for every character of an empty font).
  bool hasGlyph(char32_t c) const;
  /// The glyph for `c`, rasterised on first use.
  const Glyph& glyph(char32_t c, int pixelSize, bool bold, bool italic);
  /// Where every glyph bitmap lives.
  const GlyphAtlas& atlas() const { return atlas_; }

  /// `size` rounded to the pixel size glyphs are cached at.
  static int pixelSize(float size);

 private:
  explicit Font(std::filesystem::path path) : path_(std::move(path)) {}
  bool setSize(int pixelSize);
  Glyph rasterise(char32_t c, int pixelSize, bool bold, bool italic);
  Glyph box(int pixelSize, bool bold);

  std::filesystem::path path_;
  // The file's bytes: the face reads its outlines from them while it lives.
  std::vector<uint8_t> bytes_;
  ::FT_LibraryRec_* library_ = nullptr;
  ::FT_FaceRec_* face_ = nullptr;
  bool faceBold_ = false, faceItalic_ = false;
  int currentSize_ = 0;
  GlyphAtlas atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, LineMetrics> metrics_;
};

/// The font loader of `Resources` (.otf, .ttf, relative to the content folder): `file` must
/// load as a font; a broken one gives null and one line in `error`.
std::shared_ptr<Resource> loadFontResource(const std::filesystem::path& file, std::string_view label,
                                           Resources& resources, std::string& error);

}  // namespace engine
