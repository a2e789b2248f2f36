#pragma once

#include "game/dialog/dialog_reader.h"

namespace engine {
class Registry;
}

/// A dialog panel's reader under the name scenes use for it (see `DialogReader`).
class DialogSystem final : public DialogReader {
 protected:
  std::string_view typeName() const override { return "DialogSystem"; }
};

/// Makes `DialogSystem` placeable in scene files with the reader's fields.
void registerDialogSystem(engine::Registry& reg);
