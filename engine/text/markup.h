#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// How a stretch of text is drawn.
struct TextStyle {
  /// Drawn with the bold face, or emboldened.
  bool bold = false;
  /// Drawn with the italic face, or slanted.
  bool italic = false;
  /// Tint of the glyphs.
  Color color;
  /// Pixel size of the font (the em square).
  float size = 36;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A stretch of `StyledText::chars` with one style: the characters [begin, end).
struct StyledRun {
  /// First character of the run.
  uint32_t begin = 0;
  /// One past its last character.
  uint32_t end = 0;
  /// How the run is drawn.
  TextStyle style;
};

/// Text after markup: the characters to show, and their styles as consecutive runs that cover
/// every character (neighbouring runs always differ in style).
struct StyledText {
  /// Code points to show, markup removed.
  std::u32string chars;
  /// Styles of `chars`, in order.
  std::vector<StyledRun> runs;
};

/// Turns label text into styled runs. With `richText` on, these tags change the style:
/// `<b>` `</b>`, `<i>` `</i>`, `<color=#RRGGBB>` `<color=#RRGGBBAA>` `<color=name>` `</color>`,
/// `<size=N>` `</size>` (N in pixels). Tag names and colour names ignore case, and a value may be
/// quoted. Colours and sizes nest: a closing tag returns to the one before. A closing tag with
/// nothing open is dropped. Anything else between `<` and `>`, and a `<` without its `>`, shows
/// as written. With `richText` off every character shows as written. Invalid UTF-8 bytes show as
/// U+FFFD. `out` is overwritten; its storage is reused.
void parseMarkup(std::string_view text, bool richText, const TextStyle& base, StyledText& out);

/// The colour of a markup colour value: "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue,
/// yellow, white, black, orange, purple, grey/gray, cyan, magenta, lightblue, darkblue, brown,
/// lime, pink, clear). False when the value is none of these.
bool parseMarkupColor(std::string_view value, Color& out);

}  // namespace engine
