#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "game/core/enums.h"

namespace engine {
class Registry;
}

/// An item lying in a scene: a tap puts it into the inventory and hides it. Its `itemName` is
/// also its key in the object state registry.
class Item : public engine::Component {
 public:
  /// The item this pick-up gives.
  ItemName itemName = ItemName::None;
  /// Runs after the pick-up.
  engine::CallbackList onFinish;

  /// Adds the item to the inventory (a held one is refused there), hides this object, runs
  /// `onFinish`.
  void ItemClicked();

 private:
  bool reportedInventory = false;
};

/// Makes `Item` placeable in scene files.
void registerItem(engine::Registry& reg);
