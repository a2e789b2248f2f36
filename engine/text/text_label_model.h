#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace engine {

template <typename T>
class ComponentBuilder;

/// What a rich-text label shows and how, shared by the user-interface label and the scene label,
/// which wrap it and set the rectangle size from their rectangle. Every field is written through
/// its setter, which marks the label changed; the laid-out glyphs are rebuilt the next time they
/// are read after a change, and only then, so a label that stays the same costs one flag test
/// per read and no allocation.
class TextLabelModel {
 public:
  TextLabelModel() : textRevision_(++textChanges_) {}
  virtual ~TextLabelModel() = default;

  /// The text, with markup when `richText` is on.
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  /// Adds to the end of the text, in place (a typewriter's next character).
  void appendText(std::string_view more);
  /// Changes with every change of the text, and no two labels ever share one: code that
  /// watches a label keeps the revision it last read and has nothing new to read while the
  /// label's stays the same, without comparing any text.
  uint64_t textRevision() const { return textRevision_; }
  /// Interprets markup tags in the text; off shows them as written.
  bool richText() const { return richText_; }
  void setRichText(bool on);
  /// Pixel size of the text outside `<size>` tags.
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  /// Colour of the text outside `<color>` tags.
  Color color() const { return color_; }
  void setColor(Color color);
  /// Placement of each line.
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment);
  /// Placement of the block of lines.
  VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
  void setVerticalAlignment(VerticalAlignment alignment);
  /// Breaks lines at the rectangle's width.
  bool wrap() const { return wrap_; }
  void setWrap(bool on);
  /// Nothing is drawn without one.
  const std::shared_ptr<Font>& font() const { return font_; }
  void setFont(std::shared_ptr<Font> font);
  /// Width and height of the rectangle the text is placed in, in pixels.
  Vec2 rectSize() const { return rectSize_; }
  void setRectSize(Vec2 size);

  /// The laid-out text, rebuilt first if a field changed since the last build.
  const TextLayout& layout();
  /// Rebuilds the layout now, whether or not a field changed (after other code wrote the text
  /// and must see the result in this frame).
  void forceMeshUpdate();
  /// How many times the layout was built; it changes exactly when the quads may have changed.
  uint64_t buildCount() const { return builds_; }
  /// Marks the layout out of date and gives the text a new revision, after the fields were
  /// written other than through the setters (a registry write into the field slots).
  void markLayoutStale();

 protected:
  /// Called after any setter changed a field, for the label kinds to pass the change on.
  virtual void fieldChanged() {}

 private:
  template <typename Label>
  friend ComponentBuilder<Label>& addLabelFields(ComponentBuilder<Label>& builder);

  void changed();
  void textChanged();
  void rebuild();

  std::string text_;
  bool richText_ = true;
  float fontSize_ = 36;
  Color color_;
  TextAlignment alignment_ = TextAlignment::Left;
  VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
  bool wrap_ = true;
  std::shared_ptr<Font> font_;
  Vec2 rectSize_{200, 50};

  bool stale_ = true;
  uint64_t textRevision_;
  // Gives out the revisions; main-thread only, like every label write.
  static inline uint64_t textChanges_ = 0;
  uint64_t builds_ = 0;
  StyledText styled_;
  TextLayout layout_;
};

}  // namespace engine
