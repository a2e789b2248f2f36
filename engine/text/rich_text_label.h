#pragma once

#include "engine/object/component.h"
#include "engine/reflect/registry.h"
#include "engine/text/text_label_model.h"

namespace engine {

/// "A rich-text label" of either kind, the interface's `ui::TextLabel` or the scene's
/// `SceneTextLabel`: game components that only set text, markup, alignment and rebuild hold a
/// `Ref<RichTextLabel>`, and a scene file points that field at an object carrying either kind.
/// Each kind decides where the rectangle comes from and how the glyphs are drawn.
class RichTextLabel : public Component, public TextLabelModel {
 public:
  // Pure so that the base itself can never be added to an object: only the two kinds draw.
  ~RichTextLabel() override = 0;

  /// A registry write went straight into the fields: the layout is rebuilt and the object marked.
  void fieldsWritten() override { markLayoutStale(); }

 protected:
  /// Marks the label's object changed, so that the user-interface layer draws the new text.
  void fieldChanged() override;
};

inline RichTextLabel::~RichTextLabel() = default;

/// Registers the fields every label kind has (text, richText, fontSize, color, alignment,
/// verticalAlignment, wrap, font) on `builder`, in that order.
template <typename Label>
ComponentBuilder<Label>& addLabelFields(ComponentBuilder<Label>& builder) {
  static_assert(std::is_base_of_v<RichTextLabel, Label>);
  return builder.template field<&Label::text_>("text", "The text, with markup when `richText` is on.")
      .template field<&Label::richText_>("richText", "Reads the markup tags in `text`; off shows them as written.")
      .template field<&Label::fontSize_>("fontSize", "Pixel size of the text outside `<size>` tags.")
      .template field<&Label::color_>("color", "Colour of the text outside `<color>` tags.")
      .template field<&Label::alignment_>("alignment", "Placement of each line across the rectangle.")
      .template field<&Label::verticalAlignment_>("verticalAlignment",
                                                  "Placement of the block of lines down the rectangle.")
      .template field<&Label::wrap_>("wrap", "Breaks lines at the rectangle's width.")
      .template field<&Label::font_>(
          "font", "A font file by its path in the content folder, extension included; none takes game.json's font.");
}

/// Registers the two alignment enumerations (Left, Center, Right; Top, Middle, Bottom) and the
/// abstract `RichTextLabel` with the shared fields; the kinds register after it.
void registerRichTextLabel(Registry& registry);

}  // namespace engine
