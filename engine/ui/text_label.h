#pragma once

#include "engine/object/component.h"
#include "engine/text/text_label_model.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// A rich-text label on the user-interface layer: the label model, laid out in its object's
/// rectangle and drawn after the object's image. A label without a font takes the layer's
/// default font (`UiSystem::setDefaultFont`) when it is first drawn. Labels never take the
/// pointer: a label on a button lets the press through to it, and text alone never blocks the
/// scene.
class TextLabel : public Component, public TextLabelModel {};

/// Registers `TextLabel` with the fields text, richText, fontSize, color, alignment,
/// verticalAlignment, wrap and font (see `Font` for how scene files name one), and the two alignment enumerations (by their names Left, Center,
/// Right and Top, Middle, Bottom) for every label kind.
void registerTextLabel(Registry& registry);

}  // namespace engine::ui
