/*
 * Holds a label's settings and turns them into placed glyphs on demand. Setters compare first,
 * then raise the stale flag and call the `fieldChanged` hook; text edits also take a new revision.
 * Reading the layout parses the markup and places the result if the flag is up, so several writes
 * between two reads cost one rebuild.
 */
#include "engine/text/text_label_model.h"

namespace engine {
namespace {

// Assigns and reports whether the value changed, so that writing the same value marks nothing.
template <typename T>
bool assign(T& slot, T value) {
  if (slot == value) return false;
  slot = std::move(value);
  return true;
}

}  // namespace

void TextLabelModel::setText(std::string_view text) {
  if (text_ == text) return;
  text_.assign(text);
  textChanged();
}

void TextLabelModel::appendText(std::string_view more) {
  if (more.empty()) return;
  text_.append(more);
  textChanged();
}

void TextLabelModel::setRichText(bool on) {
  if (assign(richText_, on)) changed();
}

void TextLabelModel::setFontSize(float size) {
  if (assign(fontSize_, size)) changed();
}

void TextLabelModel::setColor(Color color) {
  if (assign(color_, color)) changed();
}

void TextLabelModel::setAlignment(TextAlignment alignment) {
  if (assign(alignment_, alignment)) changed();
}

void TextLabelModel::setVerticalAlignment(VerticalAlignment alignment) {
  if (assign(verticalAlignment_, alignment)) changed();
}

void TextLabelModel::setWrap(bool on) {
  if (assign(wrap_, on)) changed();
}

void TextLabelModel::setFont(std::shared_ptr<Font> font) {
  // Fonts compare by pointer, so a different object marks the label even if it was loaded from the
  // same file.
  if (assign(font_, std::move(font))) changed();
}

void TextLabelModel::setRectSize(Vec2 size) {
  if (assign(rectSize_, size)) changed();
}

void TextLabelModel::changed() {
  stale_ = true;
  fieldChanged();
}

void TextLabelModel::textChanged() {
  // The counter is shared by every label: if the first two constructed hold 1 and 2, editing the
  // first gives it 3.
  textRevision_ = ++textChanges_;
  changed();
}

// A registry write may have changed the text too.
void TextLabelModel::markLayoutStale() { textChanged(); }

const TextLayout& TextLabelModel::layout() {
  if (stale_) rebuild();
  return layout_;
}

void TextLabelModel::forceMeshUpdate() { rebuild(); }

void TextLabelModel::rebuild() {
  stale_ = false;
  ++builds_;
  TextStyle base;
  base.color = color_;
  base.size = fontSize_;
  parseMarkup(text_, richText_, base, styled_);
  // A null font still counts as a build and leaves the layout without quads or lines.
  layout_.build(styled_, font_.get(), {rectSize_, alignment_, verticalAlignment_, wrap_});
}

}  // namespace engine
