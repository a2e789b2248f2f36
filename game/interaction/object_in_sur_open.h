#pragma once

#include <memory>

#include "engine/object/callback_list.h"
#include "engine/render/sprite.h"
#include "game/interaction/interactive.h"
#include "game/interaction/opening.h"

/// A lock or box that opens with its item, reveals its content and stays open across scene
/// loads.
class ObjectInSurOpen : public Interactive {
 public:
  /// The opened picture.
  std::shared_ptr<const engine::Sprite> openSprite;
  /// Runs when the object opens (not when it is restored).
  engine::CallbackList onFinish;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void OnClickedAction() override;

 private:
  void OnAfterSceneLoadedEvent();

  Opening parts;
  // Set once the object has been enabled: a later enabling is a showing again.
  bool enabledBefore_ = false;
};

/// Makes `ObjectInSurOpen` placeable in scene files.
void registerObjectInSurOpen(engine::Registry& reg);
