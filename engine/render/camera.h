#pragma once

#include "engine/base/affine2.h"
#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/object/component.h"

namespace engine {

class Registry;

/// An orthographic view of the world centred on its object's position (x, y; its rotation is
/// not used). The first enabled camera on an active object, in hierarchy order, is the main
/// camera: the one the scene is drawn and tapped through. Its view fills the viewport (the
/// reference area as the screen shows it): `orthographicSize` fixes the height, the reference
/// resolution's shape the width, whatever the screen's shape. Screen pixels have their origin at
/// the top left with y down; world y points up.
class Camera : public Component {
 public:
  /// Half the view height in world units; the width follows the reference resolution's shape.
  float orthographicSize = 5;
  /// What the frame is cleared to, and the colour of the bars around the reference area.
  Color backgroundColor{0, 0, 0, 1};

  /// The main camera of the engine's loaded scenes, or null when there is none.
  static Camera* main(Engine& engine);

  /// Screen pixels per world unit for the engine's screen size.
  float pixelsPerUnit() const;
  /// The map from world points to screen pixels.
  Affine2 worldToScreenMatrix() const;
  /// Maps a world point to screen pixels.
  Vec2 worldToScreen(Vec2 world) const;
  /// Maps screen pixels to a world point.
  Vec2 screenToWorld(Vec2 screen) const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

/// Registers `Camera` and its scene fields.
void registerCamera(Registry& registry);

}  // namespace engine
