#pragma once

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"

/// Makes a user-interface image blink when its object starts: it rises to visible and sinks to
/// invisible, `flashCount` times, and ends fully visible.
class ImageFlash : public engine::Component {
 public:
  /// The blinking image; the own object's image, taken when the component wakes.
  engine::Ref<engine::ui::Image> spriteImage;
  /// Seconds of one blink (in and out).
  float flashDuration = 0.5f;
  /// Number of blinks.
  int32_t flashCount = 3;

 protected:
  void awake() override;
  void start() override;

 private:
  void settle();

  engine::Sequence flashSequence;
};

/// Makes `ImageFlash` placeable in scene files.
void registerImageFlash(engine::Registry& reg);
