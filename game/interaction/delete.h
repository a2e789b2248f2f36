#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/component.h"

namespace engine {
class Registry;
}

/// A cover whose tap hides its parent (with everything below it). The parent is not recorded, so
/// it shows again when its scene is loaded again.
class Delete : public engine::Component {
 public:
  /// Runs after the parent is hidden.
  engine::CallbackList onFinish;

  /// Hides the parent, writes "Delete", runs `onFinish`.
  void DeleteClicked();

 private:
  bool reportedParent = false;
};

/// Makes `Delete` placeable in scene files.
void registerDelete(engine::Registry& reg);
