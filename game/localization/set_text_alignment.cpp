/*
 * Aligns one label as the scene starts and registers the component, so that scene files can place
 * it and set its label.
 */
#include "game/localization/set_text_alignment.h"

#include "engine/reflect/registry.h"
#include "game/core/missing_reference.h"

void SetTextAlignment::start() {
  // Without a label the fault is reported and the method ends before the reference is used.
  if (!textComponent) {
    reportMissing(reportedLabel, *this, "SetTextAlignment", "textComponent");
    return;
  }
  // Left-aligned and vertically centred, then the vertical alignment once more, as authored.
  textComponent->setAlignment(engine::TextAlignment::Left);
  textComponent->setVerticalAlignment(engine::VerticalAlignment::Middle);
  textComponent->setVerticalAlignment(engine::VerticalAlignment::Middle);
}

void registerSetTextAlignment(engine::Registry& reg) {
  reg.component<SetTextAlignment>("SetTextAlignment")
      .field<&SetTextAlignment::textComponent>("textComponent", "The label to align.");
}
