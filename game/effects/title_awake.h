#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"

namespace engine {
class Registry;
}

/// At its first frame, pops its object up by a tenth and back within 0.2 seconds.
class TitleAwake : public engine::Component {
 protected:
  void start() override;

 private:
  friend void registerTitleAwake(engine::Registry& reg);

  void popBack();

  engine::Vec3 originalScale{1, 1, 1};
  static constexpr float zoomScale = 1.1f;
};

/// Makes `TitleAwake` placeable in scene files.
void registerTitleAwake(engine::Registry& reg);
