#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"

namespace engine {
class Registry;
}

/// On request, flashes its image towards one colour picked at random, then grows it to three
/// times its size and invokes `onfinish`.
class ImageFlashAndGrow : public engine::Component {
 public:
  /// The colours one is picked from (at least one).
  std::vector<engine::Color> flashColors{{1, 0.92156863f, 0.015686275f, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
  /// Seconds of one flash.
  float flashDuration = 0.3f;
  /// Seconds of the growth.
  float growDuration = 0.5f;
  /// Invoked when the growth starts.
  engine::CallbackList onfinish;

  /// Flashes nine times towards a random colour of `flashColors`; 3 seconds after the call the
  /// flashing stops, the growth to scale (3, 3, 1) starts and `onfinish` runs.
  void flashEff();

 protected:
  void start() override;

 private:
  friend void registerImageFlashAndGrow(engine::Registry& reg);

  engine::Routine growAfterFlash();

  engine::Ref<engine::ui::Image> imageComponent;
  engine::Sequence flashSequence;
  engine::RoutineId flashRoutine;
  engine::Color restColor;  // the colour before a flash, put back when a new one interrupts it
  bool reportedImage = false;
};

/// Makes `ImageFlashAndGrow` placeable in scene files, with `flashEff` bindable.
void registerImageFlashAndGrow(engine::Registry& reg);
