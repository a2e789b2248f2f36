#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"

namespace engine {

class Font;
struct Glyph;

/// Horizontal placement of each line in the label's rectangle.
enum class TextAlignment { Left, Center, Right };
/// Vertical placement of the block of lines in the label's rectangle.
enum class VerticalAlignment { Top, Middle, Bottom };

/// The rectangle and the placement rules of a layout.
struct TextLayoutOptions {
  /// Width and height of the rectangle, in pixels.
  Vec2 size;
  /// Placement of each line.
  TextAlignment alignment = TextAlignment::Left;
  /// Placement of the block of lines.
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  /// Breaks lines that are wider than the rectangle; line feeds always break.
  bool wrap = true;
};

/// One textured rectangle to draw: a glyph's coverage bitmap from the font's atlas, tinted.
/// Positions are pixels from the rectangle's top-left corner, y growing downwards.
struct GlyphQuad {
  /// Top-left corner.
  Vec2 position;
  /// Width and height, equal to the bitmap's.
  Vec2 size;
  /// Tint: the run's colour.
  Color color;
  /// The coverage bitmap in the font's atlas.
  AtlasRect source;
};

/// One laid-out line: the characters [begin, end) of the styled text (trailing spaces included,
/// the line feed not), its left edge, top, baseline and extent in pixels.
struct TextLine {
  /// Range of characters in the styled text.
  uint32_t begin = 0, end = 0;
  /// Left edge, top and baseline, in pixels from the rectangle's top-left corner.
  float x = 0, top = 0, baseline = 0;
  /// Width without trailing spaces, and height.
  float width = 0, height = 0;
};

/// Styled text placed in a rectangle. Latin text wraps at spaces (a word wider than the line is
/// broken where it overflows); Chinese and Japanese wrap between any two characters, except that
/// closing punctuation (。，！？、；：」』） and the like) never starts a line and opening brackets
/// never end one: the character before moves down with it. Spaces at the end of a wrapped line
/// hang outside the rectangle and do not count for alignment. Each line is as tall as the
/// tallest size on it. Text may overflow the rectangle; it is not clipped. Building again reuses
/// the storage of the previous build.
class TextLayout {
 public:
  /// Lays `text` out with `font` (nothing when the font is null or empty).
  void build(const StyledText& text, Font* font, const TextLayoutOptions& options);

  /// What to draw, line by line.
  const std::vector<GlyphQuad>& quads() const { return quads_; }
  /// The lines, top to bottom.
  const std::vector<TextLine>& lines() const { return lines_; }
  /// Width of the widest line and height of all lines together.
  Vec2 extent() const { return extent_; }

 private:
  struct Char {
    const Glyph* glyph;
    float advance;
    uint32_t run;
  };

  void measure(const StyledText& text, Font& font);
  void breakLines(const std::u32string& chars, bool wrap, float width);
  void measureLine(TextLine& line, const StyledText& text, Font& font) const;

  std::vector<GlyphQuad> quads_;
  std::vector<TextLine> lines_;
  std::vector<Char> chars_;
  Vec2 extent_;
};

}  // namespace engine
