#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace engine {
class Registry;
}

/// Shakes the rotation of an image without end, from its first frame until `StopShake`.
class ImageShake : public engine::Component {
 public:
  /// The image that shakes.
  engine::Ref<engine::ui::Image> imageToShake;

  /// Stops the shake where it stands and turns the image back to rotation (0, 0, 0).
  void StopShake();

 protected:
  void start() override;
  void onDestroy() override;

 private:
  engine::Tween shake;
};

/// Makes `ImageShake` placeable in scene files, with `StopShake` bindable.
void registerImageShake(engine::Registry& reg);
