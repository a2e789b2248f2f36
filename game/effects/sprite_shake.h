#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/routine.h"

namespace engine {
class Registry;
}

/// Jolts a picture without end: `shakeAmount` off its place for half of `shakeDuration`, back
/// for the other half, then a pause of `interval` seconds.
class SpriteShake : public engine::Component {
 public:
  /// The picture to jolt.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// Seconds of the jolt plus the rest after it.
  float shakeDuration = 0.5f;
  /// Offset during the jolt.
  engine::Vec3 shakeAmount{0.1f, 0.1f, 0};
  /// Seconds of the pause between jolts.
  float interval = 1;

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend void registerSpriteShake(engine::Registry& reg);

  engine::Routine shake();
  void place(engine::Vec3 localPosition);

  engine::Vec3 originalPosition;
  engine::RoutineId shaking;
  bool configured = false;
  bool started = false;
};

/// Makes `SpriteShake` placeable in scene files.
void registerSpriteShake(engine::Registry& reg);
