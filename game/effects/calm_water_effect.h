#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace engine {
class Registry;
}

/// Water at rest: from its first frame its picture bobs without end between local Y
/// +`verticalAmplitude` and −`verticalAmplitude` (sine in-out), and each upward move nudges the
/// picture's alpha up by a ping-pong of the game time.
class CalmWaterEffect : public engine::Component {
 public:
  /// Local Y reached up (and its negative down).
  float verticalAmplitude = 0.05f;
  /// Seconds of one up-and-down cycle.
  float movePeriod = 2;
  /// Size of the alpha pulse.
  float transparencyAmplitude = 0.1f;

 protected:
  void start() override;
  void onDestroy() override;

 private:
  friend void registerCalmWaterEffect(engine::Registry& reg);

  void moveUp();
  void moveDown();
  void pulseAlpha();

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Tween move;  // the up or down move now running
  float restY = 0;
  float restAlpha = 1;
};

/// Makes `CalmWaterEffect` placeable in scene files.
void registerCalmWaterEffect(engine::Registry& reg);
