#pragma once

#include <memory>

#include "engine/object/callback_list.h"
#include "engine/render/sprite.h"
#include "game/interaction/interactive.h"
#include "game/interaction/opening.h"

/// An object that opens with its item for the rest of the visit only: after a scene load it is
/// closed again, though done, so its item no longer opens it.
class OpenwithoutFlash : public Interactive {
 public:
  /// The opened picture.
  std::shared_ptr<const engine::Sprite> openSprite;
  /// Runs when the object opens.
  engine::CallbackList onFinish;

 protected:
  void awake() override;
  void start() override;
  void OnClickedAction() override;

 private:
  Opening parts;
};

/// Makes `OpenwithoutFlash` placeable in scene files.
void registerOpenwithoutFlash(engine::Registry& reg);
