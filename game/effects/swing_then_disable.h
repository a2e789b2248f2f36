#pragma once

#include "engine/base/vec.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace engine {
class Registry;
}

/// Each time its object is enabled: swings a picture one unit sideways and back, then hides the
/// object and invokes `finishEvent`.
class SwingThenDisable : public engine::Component {
 public:
  /// The picture that swings.
  engine::Ref<engine::SpriteRenderer> spriteRendererToSwing;
  /// Seconds of the whole swing, out and back.
  float swingDuration = 0;
  /// Only its sign counts: zero or more swings right, less swings left.
  float swingDistance = 0;
  /// Invoked at the end.
  engine::CallbackList finishEvent;

 protected:
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  friend void registerSwingThenDisable(engine::Registry& reg);

  void swingBack();
  void finish();
  void putBack();

  engine::Vec3 originalPosition;
  engine::Tween swing;
};

/// Makes `SwingThenDisable` placeable in scene files.
void registerSwingThenDisable(engine::Registry& reg);
