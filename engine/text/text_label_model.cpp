/*
 * Caches a text layout behind a snapshot of the label's fields: layout() compares the fields with
 * built_, and rebuild() copies them there before parsing the markup and placing the glyphs.
 */
#include "engine/text/text_label_model.h"

namespace engine {

// A field added to the label must be compared here and copied in rebuild(), or changing it leaves
// the old layout in place.
bool TextLabelModel::changed() const {
  return !everBuilt_ || built_.text != text || built_.richText != richText || built_.fontSize != fontSize ||
         built_.color != color || built_.alignment != alignment || built_.verticalAlignment != verticalAlignment ||
         built_.wrap != wrap || built_.font != font || built_.rectSize != rectSize;
}

const TextLayout& TextLabelModel::layout() {
  if (changed()) rebuild();
  return layout_;
}

void TextLabelModel::forceMeshUpdate() { rebuild(); }

void TextLabelModel::rebuild() {
  built_.text = text;
  built_.richText = richText;
  built_.fontSize = fontSize;
  built_.color = color;
  built_.alignment = alignment;
  built_.verticalAlignment = verticalAlignment;
  built_.wrap = wrap;
  built_.font = font;
  built_.rectSize = rectSize;
  everBuilt_ = true;
  ++builds_;
  TextStyle base;
  base.color = color;
  base.size = fontSize;
  parseMarkup(text, richText, base, styled_);
  layout_.build(styled_, font.get(), {rectSize, alignment, verticalAlignment, wrap});
}

}  // namespace engine
