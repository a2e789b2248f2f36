#pragma once

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"

/// Makes a scene picture blink when its object starts: it dips to invisible and comes back,
/// `flashCount` times, and ends at `alpha`.
class SpriteFlash : public engine::Component {
 public:
  /// The blinking picture.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The alpha the picture blinks back to.
  float alpha = 1;
  /// Seconds of one blink (out and in).
  float flashDuration = 0.5f;
  /// Number of blinks.
  int32_t flashCount = 3;

 protected:
  void start() override;

 private:
  void settle();

  engine::Sequence flashSequence;
};

/// Makes `SpriteFlash` placeable in scene files.
void registerSpriteFlash(engine::Registry& reg);
