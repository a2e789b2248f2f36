/*
 * Exposes the label fields to scene files through addLabelFields, adding none here.
 */
#include "engine/ui/text_label.h"

#include "engine/reflect/registry.h"

namespace engine::ui {

void registerTextLabel(Registry& registry) {
  auto label = registry.component<TextLabel>("TextLabel");
  addLabelFields(label);
}

}  // namespace engine::ui
