#pragma once

#include "engine/base/vec.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Registry;
}

/// Zooms an image up in the middle of its parent on request, and back to where it was.
class ImageZoom : public engine::Component {
 public:
  /// The image that zooms.
  engine::Ref<engine::ui::Image> targetImage;
  /// Factor of the width and height when zoomed.
  float zoomScale = 1;
  /// Invoked when the zoom has grown.
  engine::CallbackList onZoom;

  /// Puts the image at its parent's centre and grows its width and height by `zoomScale` over
  /// 0.5 seconds.
  void OnPointerClick();
  /// Puts the image back where it was and shrinks it back over 0.5 seconds.
  void RestoreOriginalScale();

 protected:
  void start() override;

 private:
  friend void registerImageZoom(engine::Registry& reg);

  engine::GameObject* target();
  void zoomed();

  engine::Vec3 originalScale{1, 1, 1};
  engine::Vec3 originalPosition;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Tween zoom;
  bool started = false;
  bool reportedTarget = false;
};

/// Makes `ImageZoom` placeable in scene files, with its two operations bindable.
void registerImageZoom(engine::Registry& reg);
