#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/text/rich_text_label.h"

namespace engine {
class Registry;
}

/// Fixes the alignment of one label when the scene starts: left-aligned, vertically centred.
class SetTextAlignment : public engine::Component {
 public:
  /// The label to align.
  engine::Ref<engine::RichTextLabel> textComponent;

 protected:
  void start() override;

 private:
  bool reportedLabel = false;
};

/// Makes `SetTextAlignment` placeable in scene files.
void registerSetTextAlignment(engine::Registry& reg);
