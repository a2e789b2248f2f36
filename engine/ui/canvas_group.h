#pragma once

#include "engine/object/component.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// Settings shared by every element on its object and below it. Nested groups combine:
/// opacities multiply, and input blocking and interactability hold only where every enclosing
/// group allows them.
class CanvasGroup : public Component {
 public:
  /// Opacity of the whole subtree. Values above 1 are kept (a fade may aim there) and draw as 1.
  float alpha = 1;
  /// Off: the elements below let the pointer through, as if they were not there.
  bool blocksRaycasts = true;
  /// Off: the buttons below look dimmed and do not click.
  bool interactable = true;
};

/// Registers `CanvasGroup` for scene files.
void registerCanvasGroup(Registry& registry);

}  // namespace engine::ui
