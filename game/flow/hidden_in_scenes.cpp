/*
 * Checks the active scene each frame and switches the canvas group when its listing in `scenes`
 * calls for it. `update` drops the frames in which no scene changed, and `apply` drops the changes
 * that leave the answer the same. The group's values are saved on the way to hidden and restored
 * on the way back.
 */
#include "game/flow/hidden_in_scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"
#include "engine/ui/canvas_group.h"

void HiddenInScenes::awake() {
  group_ = gameObject()->getComponent<engine::ui::CanvasGroup>();
  if (!group_)
    engine::log::error("HiddenInScenes on " + engine::objectPath(*gameObject()) +
                       " has no CanvasGroup on its object to hide.");
}

void HiddenInScenes::update() {
  if (!group_) return;
  // A scene unloaded and another loaded may share an address; loads and unloads change the
  // engine's order version, so the pair tells every change of the active scene apart.
  const engine::Scene* active = engine().activeScene();
  const uint64_t version = engine().orderVersion();
  if (active == seen_ && version == seenVersion_) return;
  seen_ = active;
  seenVersion_ = version;
  // Without an active scene the group counts as shown.
  apply(active && std::find(scenes.begin(), scenes.end(), active->name()) != scenes.end());
}

void HiddenInScenes::apply(bool hidden) {
  // Passing from one listed scene to another must stop here: saving again would record alpha 0 and
  // no blocking as the values to restore.
  if (hidden == hidden_) return;
  if (hidden) {
    shownAlpha_ = group_->alpha();
    shownBlocks_ = group_->blocksRaycasts();
  }
  hidden_ = hidden;
  group_->setAlpha(hidden ? 0 : shownAlpha_);
  group_->setBlocksRaycasts(hidden ? false : shownBlocks_);
}

void registerHiddenInScenes(engine::Registry& reg) {
  reg.component<HiddenInScenes>("HiddenInScenes")
      .field<&HiddenInScenes::scenes>("scenes",
                                      "The scenes in which the interface below this object is hidden (needs a "
                                      "CanvasGroup on the object).");
}
