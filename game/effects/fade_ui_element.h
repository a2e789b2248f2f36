#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/reflect/registry.h"

/// A button that cross-fades two user-interface images: the current one out, the next one in.
class FadeUIElement : public engine::Component {
 public:
  /// Starts the change.
  engine::Ref<engine::ui::Button> fadeButton;
  /// The image that fades out (and stays shown, invisible).
  engine::Ref<engine::ui::Image> fadeImage;
  /// The object whose image fades in.
  engine::Ref<engine::GameObject> nextImageObject;
  /// Runs when the new image is fully shown.
  engine::CallbackList onfinish;

  /// Cuts off the fades of an earlier change where they stand, then fades `fadeImage` out and
  /// the next image in over 1 second each.
  void FadeAndShowNext();

 protected:
  void start() override;

 private:
  void finish();

  engine::Tween currentFadeOutTween;
  engine::Tween nextFadeInTween;
  bool reportedImage = false;
  bool reportedNext = false;
};

/// Makes `FadeUIElement` placeable in scene files, with `FadeAndShowNext` bindable.
void registerFadeUIElement(engine::Registry& reg);
