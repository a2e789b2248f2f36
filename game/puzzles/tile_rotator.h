#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {
class Registry;
}

/// One tile of the rotation puzzle: every click of its button turns its picture a quarter turn
/// and asks the manager whether every tile now stands at its target.
class TileRotator : public engine::Component {
 public:
  /// The angle in degrees the tile starts at (its picture is authored so), then its present one.
  int currentAngle = 0;
  /// The angle in degrees that counts as correct.
  int targetAngle = 0;
  /// The tile's picture, taken from the same object at start-up; its rectangle is what turns.
  engine::Ref<engine::ui::Image> tileImage;
  /// The tile's button, taken from the same object at start-up.
  engine::Ref<engine::ui::Button> tileButton;

 protected:
  void start() override;

 private:
  void RotateTile();

  bool reportedManager = false;
  bool reportedImage = false;
};

/// Makes `TileRotator` placeable in scene files.
void registerTileRotator(engine::Registry& reg);
