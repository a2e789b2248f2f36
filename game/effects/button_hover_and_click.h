#pragma once

#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Registry;
}

/// A button that breathes while the pointer rests on it and, on a click, pulses two other
/// objects and flips their visibility; a button that is not ready greys out on hover and shows
/// `info` when clicked. Its object carries the button, an image and a pointer-event trigger list.
class ButtonHoverAndClick : public engine::Component {
 public:
  /// Pulses, then switches its visibility, on a ready click.
  engine::Ref<engine::GameObject> objectToActivate;
  /// Pulses, then switches its visibility; the end of its pulse invokes `onfinish`.
  engine::Ref<engine::GameObject> objectToDeactivate;
  /// Hidden at start; shown by a click while the button is not ready.
  engine::Ref<engine::GameObject> info;
  /// Whether the button does its job (breath, sequence) or only informs (grey hover, `info`).
  bool isReady = true;
  /// A pulse grows to (1 + scaleMultiplier) times the scale it starts from.
  float scaleMultiplier = 0.1f;
  /// Seconds of one grow or shrink step of the click sequence; the breath takes half of it.
  float animationDuration = 0.3f;
  /// Invoked when the pulse of `objectToDeactivate` ends.
  engine::CallbackList onfinish;

 protected:
  void start() override;

 private:
  friend void registerButtonHoverAndClick(engine::Registry& reg);

  // The two halves of the show-and-hide sequence.
  enum class Half { Show, Hide };
  struct Pulse {
    engine::Ref<engine::GameObject> target;
    engine::Vec3 rest;
    engine::Tween step;  // the grow or the shrink now running
  };

  void OnHoverEnter();
  void OnHoverExit();
  void OnButtonClick();
  void startPulse(Half half);
  void pulseGrown(Half half);
  void pulseEnded(Half half);
  bool sequenceRunning();
  Pulse& pulse(Half half) { return half == Half::Show ? showPulse : hidePulse; }

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Color originalColor;
  bool isHovering = false;
  // Set while a show-and-hide sequence runs, so that clicks meanwhile only inform.
  bool isDeactivating = false;
  engine::Ref<engine::ui::Image> image;
  engine::Tween breath;
  engine::Vec3 breathRest;
  Pulse showPulse;
  Pulse hidePulse;
};

/// Makes `ButtonHoverAndClick` placeable in scene files.
void registerButtonHoverAndClick(engine::Registry& reg);
