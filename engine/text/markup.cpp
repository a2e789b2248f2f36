/*
 * Turns label text with tags such as `<b>` or `<color=red>` into a flat list of characters plus
 * runs of equal style. The scan in parseMarkup finds tag candidates and passes the text before
 * each one to a Parser, then the tag itself. The Parser keeps counters for bold and italic and
 * bounded stacks for colour and size, and derives the current style from them after each accepted
 * tag. A candidate it rejects stays in the output as ordinary text.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/number_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Longest tag considered; a longer stretch between `<` and `>` is text, which keeps the scan
// for `>` short.
constexpr size_t kMaxTagLength = 64;
// Colours and sizes open deeper than this replace the innermost remembered one instead of
// growing the stack, which keeps parsing free of allocation.
constexpr size_t kMaxNesting = 16;

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr std::array kNamedColors{
    NamedColor{"red", {1, 0, 0, 1}},
    NamedColor{"green", {0, 1, 0, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"yellow", {1, 0.92f, 0.016f, 1}},
    NamedColor{"white", {1, 1, 1, 1}},
    NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"orange", {1, 0.5f, 0, 1}},
    NamedColor{"purple", {0.63f, 0.13f, 0.94f, 1}},
    NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},
    NamedColor{"magenta", {1, 0, 1, 1}},
    NamedColor{"lightblue", {0.68f, 0.85f, 0.9f, 1}},
    NamedColor{"darkblue", {0, 0, 0.55f, 1}},
    NamedColor{"brown", {0.65f, 0.16f, 0.16f, 1}},
    NamedColor{"lime", {0.75f, 1, 0, 1}},
    NamedColor{"pink", {1, 0.75f, 0.8f, 1}},
    NamedColor{"clear", {0, 0, 0, 0}},
};

// Only ASCII letters are folded, so matching does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view unquote(std::string_view v) {
  // The length check keeps a lone quote character from serving as both its opening and closing
  // quote.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool parseSize(std::string_view value, float& out) {
  float size = 0;
  if (!parseNumber(value, size)) return false;
  // Accepts sizes above 0 up to and including 4096; `out` is left alone on failure, so a rejected
  // tag changes nothing.
  if (!std::isfinite(size) || size <= 0 || size > 4096) return false;
  out = size;
  return true;
}

// A stack of remembered values whose bottom is the label's own value.
template <typename T>
class StyleStack {
 public:
  explicit StyleStack(T base) { values_[0] = base; }
  void push(T value) {
    // Slot 0 is the base, so 15 open values fit above it. A further push overwrites slot 15, and
    // the base itself is never overwritten.
    if (depth_ + 1 < values_.size()) ++depth_;
    values_[depth_] = value;
  }
  void pop() {
    // A closing tag without an opening one leaves the base in place.
    if (depth_ > 0) --depth_;
  }
  T top() const { return values_[depth_]; }

 private:
  std::array<T, kMaxNesting> values_{};
  size_t depth_ = 0;
};

class Parser {
 public:
  Parser(const TextStyle& base, StyledText& out) : colors_(base.color), sizes_(base.size), out_(out) { style_ = base; }

  void text(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) put(utf8::next(bytes, pos));
  }

  void put(char32_t c) {
    const auto index = static_cast<uint32_t>(out_.chars.size());
    out_.chars.push_back(c);
    // Styles are compared only when a character arrives, so tags with no text between them create
    // no empty run. `end` is exclusive: three characters in one style from the start give the run
    // 0 to 3.
    if (out_.runs.empty() || !(out_.runs.back().style == style_))
      out_.runs.push_back({index, index + 1, style_});
    else
      out_.runs.back().end = index + 1;
  }

  // Applies the tag between the brackets; false when it is not one this parser knows.
  bool tag(std::string_view body) {
    const size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    if (equals == std::string_view::npos) {
      if (equalsIgnoreCase(name, "b")) {
        // Counting lets equal tags nest: in `<b><b>x</b>y</b>` the y is still bold. The closing
        // side stops at 0, so a stray `</b>` cannot cancel a later `<b>`; it is still accepted and
        // vanishes from the text.
        ++bold_;
      } else if (equalsIgnoreCase(name, "/b")) {
        bold_ = std::max(0, bold_ - 1);
      } else if (equalsIgnoreCase(name, "i")) {
        ++italic_;
      } else if (equalsIgnoreCase(name, "/i")) {
        italic_ = std::max(0, italic_ - 1);
      } else if (equalsIgnoreCase(name, "/color")) {
        colors_.pop();
      } else if (equalsIgnoreCase(name, "/size")) {
        sizes_.pop();
      } else {
        return false;
      }
      return apply();
    }
    // Only color and size take a value, so `<b=1>` is rejected, as is `<color>` without one.
    const std::string_view value = unquote(body.substr(equals + 1));
    if (equalsIgnoreCase(name, "color")) {
      Color color;
      if (!parseMarkupColor(value, color)) return false;
      colors_.push(color);
      return apply();
    }
    if (equalsIgnoreCase(name, "size")) {
      float size;
      if (!parseSize(value, size)) return false;
      sizes_.push(size);
      return apply();
    }
    return false;
  }

 private:
  bool apply() {
    style_.bold = bold_ > 0;
    style_.italic = italic_ > 0;
    style_.color = colors_.top();
    style_.size = sizes_.top();
    return true;
  }

  TextStyle style_;
  int bold_ = 0, italic_ = 0;
  StyleStack<Color> colors_;
  StyleStack<float> sizes_;
  StyledText& out_;
};

}  // namespace

bool parseMarkupColor(std::string_view value, Color& out) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    // Requiring 6 or 8 digits guarantees that each step of the loop below has a full pair to read.
    if (hex.size() != 6 && hex.size() != 8) return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int high = hexDigit(hex[i]), low = hexDigit(hex[i + 1]);
      if (high < 0 || low < 0) return false;
      // Pairs fill red, green, blue and then alpha, which stays 1 when only six digits are given:
      // `#ff8000` becomes 1, about 0.502, 0 and 1.
      channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
  }
  for (const NamedColor& named : kNamedColors) {
    if (equalsIgnoreCase(value, named.name)) {
      out = named.color;
      return true;
    }
  }
  return false;
}

void parseMarkup(std::string_view text, bool richText, const TextStyle& base, StyledText& out) {
  out.chars.clear();
  out.runs.clear();
  Parser parser(base, out);
  if (!richText) {
    parser.text(text);
    return;
  }
  size_t literalStart = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = text.find('<', pos);
    if (open == std::string_view::npos) break;
    // The tag ends at the first `>`; a second `<` before it makes the first one plain text.
    const size_t limit = std::min(text.size(), open + 1 + kMaxTagLength);
    size_t close = open + 1;
    while (close < limit && text[close] != '>' && text[close] != '<') ++close;
    if (close < limit && text[close] == '>') {
      // The pending text goes out before the tag is applied, so that it keeps the style in force
      // before the tag.
      parser.text(text.substr(literalStart, open - literalStart));
      if (parser.tag(text.substr(open + 1, close - open - 1))) {
        literalStart = close + 1;
      } else {
        // The text before the bracket is already out, so the rejected tag alone becomes the start
        // of the next literal stretch.
        literalStart = open;
      }
      pos = close + 1;
    } else {
      // The stretch just scanned holds no other `<`, so the search can resume at its end.
      // literalStart stays put, which keeps the skipped bytes as text: in `a < <b>x` the first
      // bracket is printed and the second opens a tag.
      pos = close;
    }
  }
  // Writes what follows the last accepted tag, including any unfinished or rejected one.
  parser.text(text.substr(literalStart));
}

}  // namespace engine
