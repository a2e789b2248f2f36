#pragma once

#include "engine/text/rich_text_label.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// A rich-text label on the user-interface layer: the label model, laid out in its object's
/// rectangle and drawn after the object's image. A label without a font takes the layer's
/// default font (`UiSystem::setDefaultFont`) when it is first drawn. Labels never take the
/// pointer: a label on a button lets the press through to it, and text alone never blocks the
/// scene.
class TextLabel : public RichTextLabel {};

/// Registers `TextLabel` with the fields every label kind has (see `addLabelFields`; `Font` says
/// how scene files name a font), after `registerRichTextLabel`.
void registerTextLabel(Registry& registry);

}  // namespace engine::ui
