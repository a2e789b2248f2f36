#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace engine {

/// What a rich-text label shows and how, shared by the user-interface label and the scene label,
/// which wrap it and set `rectSize` from their rectangle. Write the fields freely; the laid-out
/// glyphs are rebuilt the next time they are read after any field changed, and only then, so a
/// label whose fields stay the same costs one comparison per read and no allocation.
class TextLabelModel {
 public:
  /// The text, with markup when `richText` is on.
  std::string text;
  /// Interprets markup tags in `text`; off shows them as written.
  bool richText = true;
  /// Pixel size of the text outside `<size>` tags.
  float fontSize = 36;
  /// Colour of the text outside `<color>` tags.
  Color color;
  /// Placement of each line.
  TextAlignment alignment = TextAlignment::Left;
  /// Placement of the block of lines.
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  /// Breaks lines at the rectangle's width.
  bool wrap = true;
  /// Nothing is drawn without one.
  std::shared_ptr<Font> font;
  /// Width and height of the rectangle the text is placed in, in pixels.
  Vec2 rectSize{200, 50};

  /// The laid-out text, rebuilt first if a field changed since the last build.
  const TextLayout& layout();
  /// Rebuilds the layout now, whether or not a field changed (after other code wrote the text
  /// and must see the result in this frame).
  void forceMeshUpdate();
  /// How many times the layout was built; it changes exactly when the quads may have changed.
  uint64_t buildCount() const { return builds_; }

 private:
  bool changed() const;
  void rebuild();

  // The field values the current layout was built from.
  struct Built {
    std::string text;
    bool richText = false;
    float fontSize = 0;
    Color color;
    TextAlignment alignment{};
    VerticalAlignment verticalAlignment{};
    bool wrap = false;
    // Held, so that a new font can never share the address of the one the layout used.
    std::shared_ptr<Font> font;
    Vec2 rectSize;
  };

  Built built_;
  bool everBuilt_ = false;
  uint64_t builds_ = 0;
  StyledText styled_;
  TextLayout layout_;
};

}  // namespace engine
