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
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  /// Off: the elements below let the pointer through, as if they were not there.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on);
  /// Off: the buttons below look dimmed and do not click.
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);

 private:
  friend void registerCanvasGroup(Registry& registry);

  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
};

/// Registers `CanvasGroup` for scene files.
void registerCanvasGroup(Registry& registry);

}  // namespace engine::ui
