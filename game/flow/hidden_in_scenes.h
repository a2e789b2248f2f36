#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace engine {
class Registry;
class Scene;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

/// Hides the user interface below its object while the active scene is one of `scenes`: the
/// inventory bar of the persistent scene, for one, has no place in the menu or over a video.
/// Hidden is the object's canvas group made transparent and let through by the pointer; the
/// components below stay enabled, so they keep following the game (the bar keeps showing the
/// item the inventory reports) and are as they were when the group shows again.
class HiddenInScenes : public engine::Component {
 public:
  /// The names of the scenes in which the group is hidden.
  std::vector<std::string> scenes;

 protected:
  void awake() override;
  void update() override;

 private:
  void apply(bool hidden);

  engine::ui::CanvasGroup* group_ = nullptr;
  // The group's opacity and pointer blocking when it was hidden, put back when it shows again.
  float shownAlpha_ = 1;
  bool shownBlocks_ = true;
  bool hidden_ = false;
  // The active scene and the engine's order version last seen; the names are compared only
  // when one of them changes.
  const engine::Scene* seen_ = nullptr;
  uint64_t seenVersion_ = 0;
};

/// Makes `HiddenInScenes` placeable in scene files.
void registerHiddenInScenes(engine::Registry& reg);
