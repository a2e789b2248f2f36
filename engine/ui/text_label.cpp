#include "engine/ui/text_label.h"

#include "engine/reflect/registry.h"

namespace engine::ui {

void registerTextLabel(Registry& registry) {
  registry.enumeration<TextAlignment>(
      "TextAlignment", {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
  registry.enumeration<VerticalAlignment>(
      "VerticalAlignment",
      {{"Top", VerticalAlignment::Top}, {"Middle", VerticalAlignment::Middle}, {"Bottom", VerticalAlignment::Bottom}});
  registry.component<TextLabel>("TextLabel")
      .field<&TextLabel::text>("text")
      .field<&TextLabel::richText>("richText")
      .field<&TextLabel::fontSize>("fontSize")
      .field<&TextLabel::color>("color")
      .field<&TextLabel::alignment>("alignment")
      .field<&TextLabel::verticalAlignment>("verticalAlignment")
      .field<&TextLabel::wrap>("wrap")
      .field<&TextLabel::font>("font");
}

}  // namespace engine::ui
