#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace engine {
class Registry;
}

/// Each time its object is enabled: fades its image in to full opacity, then out, then hides the
/// object and invokes `finishEvent`.
class FadeInOutThenDisable : public engine::Component {
 public:
  /// The image that fades; the image of its own object, taken when it wakes.
  engine::Ref<engine::ui::Image> imageToFade;
  /// Seconds of each half of the fade.
  float fadeDuration = 1;
  /// Invoked at the end.
  engine::CallbackList finishEvent;

 protected:
  void awake() override;
  void onEnable() override;

 private:
  void fadeOut();
  void finish();

  engine::Tween fade;
};

/// Makes `FadeInOutThenDisable` placeable in scene files.
void registerFadeInOutThenDisable(engine::Registry& reg);
