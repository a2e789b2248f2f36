#pragma once

#include "game/dialog/dialog_reader.h"

namespace engine {
class Registry;
}

/// A dialog panel's reader under the name scenes use for it (see `DialogReader`).
class DialogTypeSystem final : public DialogReader {
 protected:
  std::string_view typeName() const override { return "DialogTypeSystem"; }
};

/// Makes `DialogTypeSystem` placeable in scene files with the reader's fields.
void registerDialogTypeSystem(engine::Registry& reg);
