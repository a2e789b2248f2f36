/*
 * Turns a tap on a scene pick-up into an inventory entry, then hides the object and runs its
 * follow-ups.
 */
#include "game/interaction/item.h"

#include "engine/object/game_object.h"
#include "engine/reflect/registry.h"
#include "game/core/missing_reference.h"
#include "game/inventory/inventory_manager.h"

void Item::ItemClicked() {
  if (InventoryManager* inventory = InventoryManager::Instance())
    inventory->AddItem(itemName);
  else
    reportMissing(reportedInventory, *this, "Item", "InventoryManager instance");
  // Does not depend on the outcome above: a duplicate that `AddItem` ignores still hides the
  // pick-up and runs `onFinish`.
  gameObject()->setActive(false);
  onFinish.invoke();
}

void registerItem(engine::Registry& reg) {
  reg.component<Item>("Item")
      .field<&Item::itemName>("itemName", "The item this pick-up gives.")
      .field<&Item::onFinish>("onFinish", "Runs after the pick-up.")
      .method<&Item::ItemClicked>("ItemClicked",
                                  "Adds the item to the inventory, hides this object, then runs onFinish.");
}
