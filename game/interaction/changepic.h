#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "game/interaction/interactive.h"
#include "game/interaction/opening.h"

/// A picture that takes any of four items, each showing its own picture; the one that shows
/// `Spriteright` solves it. Every accepted item is consumed and the object takes no more taps
/// until its scene is loaded again.
class Changepic : public Interactive {
 public:
  /// The pictures shown after item 1 to 4 is used.
  std::shared_ptr<const engine::Sprite> Sprite1, Sprite2, Sprite3, Sprite4;
  /// The picture that counts as solved.
  std::shared_ptr<const engine::Sprite> Spriteright;
  /// The picture shown now: the authored one from wake-up, then each accepted item's.
  std::shared_ptr<const engine::Sprite> currentSprite;
  /// The four accepted items; `None` in a slot that takes nothing.
  ItemName requireItem01 = ItemName::None, requireItem02 = ItemName::None, requireItem03 = ItemName::None,
           requireItem04 = ItemName::None;

  /// Tests the four slots in order, each on its own: every slot that takes the item consumes it
  /// and shows its picture; the right picture solves the object. The use is reported after the
  /// object has changed, so the save it causes holds the new state.
  void CheckItem(ItemName itemName) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void OnAfterSceneLoadedEvent();

  Opening parts;
};

/// Makes `Changepic` placeable in scene files.
void registerChangepic(engine::Registry& reg);
