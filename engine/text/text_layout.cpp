#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"

namespace engine {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000; }

// Characters that are drawn as nothing and take no room.
bool isInvisible(char32_t c) { return c < 0x20 || c == 0x7F || c == 0x200B || c == 0xFEFF; }

// Scripts written without spaces, where a line may break between any two characters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool inList(char32_t c, std::u32string_view list) { return list.find(c) != std::u32string_view::npos; }

// The unified ideographs, most of any Chinese text, are in neither list below: answering for
// them first keeps wrapping a typed dialog line from scanning the lists once per character.
bool isIdeograph(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// Closing punctuation and marks that belong to the character before them.
bool neverStartsLine(char32_t c) {
  if (isIdeograph(c)) return false;
  return inList(c,
                U"。，！？、；：」』）》〉】〕〗〙〛．・ー～〜％”’…—‥"
                U"！），．：；？］｝｠"
                U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
                U",.!?;:)]}%'\"");
}

// Opening brackets and marks that belong to the character after them.
bool neverEndsLine(char32_t c) { return !isIdeograph(c) && inList(c, U"（「『《〈【〔〖〘〚“‘＄￥([{｟"); }

// Whether a line may start at `chars[i]` (i > 0) when the text is wrapped.
bool canBreakBefore(const std::u32string& chars, size_t i) {
  const char32_t c = chars[i], previous = chars[i - 1];
  if (isSpace(c)) return false;
  if (isSpace(previous)) return true;
  if (!breaksAnywhere(c) && !breaksAnywhere(previous)) return false;
  return !neverStartsLine(c) && !neverEndsLine(previous);
}

float horizontalOffset(TextAlignment alignment, float room) {
  switch (alignment) {
    case TextAlignment::Left:
      return 0;
    case TextAlignment::Center:
      return std::floor(room / 2);
    case TextAlignment::Right:
      return std::floor(room);
  }
  return 0;
}

float verticalOffset(VerticalAlignment alignment, float room) {
  switch (alignment) {
    case VerticalAlignment::Top:
      return 0;
    case VerticalAlignment::Middle:
      return std::floor(room / 2);
    case VerticalAlignment::Bottom:
      return std::floor(room);
  }
  return 0;
}

}  // namespace

void TextLayout::measure(const StyledText& text, Font& font) {
  chars_.clear();
  for (uint32_t r = 0; r < text.runs.size(); ++r) {
    const StyledRun& run = text.runs[r];
    const int size = Font::pixelSize(run.style.size);
    for (uint32_t i = run.begin; i < run.end; ++i) {
      const char32_t c = text.chars[i];
      if (isInvisible(c)) {
        chars_.push_back({nullptr, 0, r});
        continue;
      }
      // A tab is as wide as four spaces.
      const Glyph& g = font.glyph(c == U'\t' ? U' ' : c, size, run.style.bold, run.style.italic);
      chars_.push_back({&g, c == U'\t' ? 4 * g.advance : g.advance, r});
    }
  }
}

// Greedy breaking: each line takes characters until the next one would overflow, then ends at
// the last place a line may start (or, with none, just before the overflowing character).
void TextLayout::breakLines(const std::u32string& chars, bool wrap, float width) {
  const auto n = static_cast<uint32_t>(chars.size());
  // Float sums of the same advances may differ in the last bit from the rectangle's width.
  const float limit = width + 0.01f;
  uint32_t start = 0;
  for (;;) {
    float x = 0;
    uint32_t lastBreak = start;
    uint32_t i = start;
    uint32_t next = n + 1;
    for (; i < n; ++i) {
      if (chars[i] == U'\n') {
        next = i + 1;
        break;
      }
      if (i > start && canBreakBefore(chars, i)) lastBreak = i;
      if (wrap && i > start && !isSpace(chars[i]) && x + chars_[i].advance > limit) {
        i = lastBreak > start ? lastBreak : i;
        next = i;
        break;
      }
      x += chars_[i].advance;
    }
    lines_.push_back({start, i});
    if (next > n) return;
    start = next;
  }
}

void TextLayout::measureLine(TextLine& line, const StyledText& text, Font& font) const {
  float width = 0, visible = 0, height = 0, ascender = 0;
  const auto grow = [&](uint32_t run) {
    const LineMetrics m = font.lineMetrics(Font::pixelSize(text.runs[run].style.size));
    height = std::max(height, m.lineHeight);
    ascender = std::max(ascender, m.ascender + (m.lineHeight - m.ascender - m.descender) / 2);
  };
  for (uint32_t i = line.begin; i < line.end; ++i) {
    width += chars_[i].advance;
    if (!isSpace(text.chars[i])) visible = width;
    grow(chars_[i].run);
  }
  // An empty line is as tall as the character that ended it, or the one before.
  if (line.begin == line.end && !chars_.empty()) grow(chars_[std::min<size_t>(line.end, chars_.size() - 1)].run);
  line.width = visible;
  line.height = height;
  line.baseline = std::round(ascender);
}

void TextLayout::build(const StyledText& text, Font* font, const TextLayoutOptions& options) {
  quads_.clear();
  lines_.clear();
  extent_ = {};
  if (!font || !font->valid() || text.chars.empty()) return;
  measure(text, *font);
  breakLines(text.chars, options.wrap, options.size.x);

  float total = 0;
  for (TextLine& line : lines_) {
    measureLine(line, text, *font);
    line.top = total;
    total += line.height;
    extent_.x = std::max(extent_.x, line.width);
  }
  extent_.y = total;

  const float top = verticalOffset(options.verticalAlignment, options.size.y - total);
  for (TextLine& line : lines_) {
    line.top = std::round(line.top + top);
    line.baseline += line.top;
    line.x = horizontalOffset(options.alignment, options.size.x - line.width);
    float pen = line.x;
    for (uint32_t i = line.begin; i < line.end; ++i) {
      const Char& c = chars_[i];
      if (c.glyph && c.glyph->bitmap.width > 0) {
        const Vec2 position{std::round(pen) + static_cast<float>(c.glyph->left),
                            line.baseline - static_cast<float>(c.glyph->top)};
        quads_.push_back({position,
                          {static_cast<float>(c.glyph->bitmap.width), static_cast<float>(c.glyph->bitmap.height)},
                          text.runs[c.run].style.color,
                          c.glyph->bitmap});
      }
      pen += c.advance;
    }
  }
}

}  // namespace engine
