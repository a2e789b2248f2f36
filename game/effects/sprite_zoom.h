#pragma once

#include "engine/base/vec.h"
#include "engine/object/callback_list.h"
#include "engine/tween/tween.h"
#include "game/interaction/interactive.h"

namespace engine {
class Registry;
}

/// A scene picture that an empty-handed tap brings to the middle of the world and zooms up;
/// `RestoreOriginalScale` puts it back.
class SpriteZoom : public Interactive {
 public:
  /// Factor of the scale when zoomed.
  float zoomScale = 1;
  /// Invoked when the zoom has grown.
  engine::CallbackList onZoom;

  /// Jumps to the world origin and scales up by `zoomScale` over 0.5 seconds; writes "Target move.".
  void EmptyClicked() override;
  /// Jumps back to where it was and scales back over 0.5 seconds.
  void RestoreOriginalScale();

 protected:
  void start() override;

 private:
  friend void registerSpriteZoom(engine::Registry& reg);

  void zoomed();

  engine::Vec3 originalScale{1, 1, 1};
  engine::Vec3 originalPosition;
  engine::Tween zoom;
};

/// Makes `SpriteZoom` placeable in scene files, with `EmptyClicked` and `RestoreOriginalScale`
/// bindable.
void registerSpriteZoom(engine::Registry& reg);
