#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/component.h"

namespace engine {
class Registry;
}

/// At its first frame, slides its object to the left to world X −(local X) − `moveDistance`.
class SpriteMoveLeft : public engine::Component {
 public:
  /// Distance term of the target X.
  float moveDistance = 0;
  /// Seconds of the move.
  float duration = 0;
  /// Invoked when the move ends.
  engine::CallbackList onMoveComplete;

 protected:
  void start() override;

 private:
  void moveEnded();
};

/// Makes `SpriteMoveLeft` placeable in scene files.
void registerSpriteMoveLeft(engine::Registry& reg);
