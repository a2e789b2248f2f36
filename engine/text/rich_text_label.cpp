/*
 * Passes label changes on to the owning object and registers the enumerations and fields that the
 * label kinds share.
 */
#include "engine/text/rich_text_label.h"

#include "engine/object/game_object.h"

namespace engine {

void RichTextLabel::fieldChanged() {
  // Without an owning object the change lives only in the model's stale flag, which `changed()`
  // sets before calling this.
  if (GameObject* object = gameObject()) object->markChanged();
}

void registerRichTextLabel(Registry& registry) {
  registry.enumeration<TextAlignment>(
      "TextAlignment",
      {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
  registry.enumeration<VerticalAlignment>(
      "VerticalAlignment",
      {{"Top", VerticalAlignment::Top}, {"Middle", VerticalAlignment::Middle}, {"Bottom", VerticalAlignment::Bottom}});
  auto label = registry.component<RichTextLabel>("RichTextLabel");
  addLabelFields(label);
}

}  // namespace engine
