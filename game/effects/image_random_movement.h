#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Registry;
}

/// Moves its image, without end, to a random place inside its parent's rectangle every
/// `movementInterval` seconds; the places come from the engine's seeded generator.
class ImageRandomMovement : public engine::Component {
 public:
  /// Seconds between the starts of two movements.
  float movementInterval = 1;
  /// Seconds of one movement.
  float moveDuration = 0.5f;

 protected:
  void start() override;

 private:
  friend void registerImageRandomMovement(engine::Registry& reg);

  engine::Routine wander();

  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::RectTransform> parentRectTransform;
};

/// Makes `ImageRandomMovement` placeable in scene files.
void registerImageRandomMovement(engine::Registry& reg);
