#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/draw_layer.h"

/// Shows the player where every clickable object of the scene is, for as long as H is held (or
/// two fingers touch): a soft box with an outline over each enabled collider, on an active
/// object, whose tag the cursor acts on ("Teleport", "Item", "Interactive", "Delete"). It draws
/// over everything else, so a marker is never hidden behind the interface.
class ClickableHints : public engine::Component, public engine::DrawLayer {
 public:
  /// Appends the markers while the hint key is held.
  void appendTo(engine::DrawList& list) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // The colliders of clickable objects, collected again only when the scene's objects change,
  // so that the tags are compared once per change rather than every frame.
  void collect();

  std::vector<engine::Ref<engine::BoxCollider2D>> colliders_;
  uint64_t collectedAt_ = UINT64_MAX;
};
