#pragma once

#include "engine/object/component.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// The root of a screen-space user-interface tree. Its object is placed by the layer: a
/// rectangle of the game's reference resolution filling the viewport (scaled to fit the screen
/// with its aspect kept and centred, exactly where the main camera shows the scene's reference
/// area). Canvases draw over the scene in sorting order, then hierarchy order; a canvas inside
/// another canvas's tree is drawn as a canvas of its own.
class Canvas : public Component {
 public:
  /// Canvases with a higher order draw later (on top) and take the pointer first.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order);

  /// Puts the object's transform where the screen size says.
  void place();

  /// A registry write may have changed the order: the layer sorts the canvases again.
  void fieldsWritten() override;

 protected:
  void awake() override { place(); }
  void onEnable() override;
  void onDisable() override;

 private:
  friend void registerCanvas(Registry& registry);

  int sortingOrder_ = 0;
};

/// Registers `Canvas` for scene files.
void registerCanvas(Registry& registry);

}  // namespace engine::ui
