#pragma once

#include <string_view>

#include "engine/object/component.h"
#include "engine/reflect/registry.h"
#include "game/core/enums.h"

/// A scene object that waits for one item (a lock, a slot, a door) and reacts to empty-handed
/// taps; the base of every richer interactive object. `isDone` is the state that the object
/// state registry keeps across scene loads, under the name of the object.
class Interactive : public engine::Component {
 public:
  /// The one item this object accepts.
  ItemName requireItem = ItemName::None;
  /// The object has accepted its item (or is otherwise finished).
  bool isDone = false;

  /// An item is offered: the required one, while not done, sets `isDone`, runs the reaction and
  /// raises `ItemUsedEvent`; anything else is ignored.
  virtual void CheckItem(ItemName itemName);
  /// An empty-handed tap: writes "空点".
  virtual void EmptyClicked();

 protected:
  /// The reaction to accepting the item; runs after `isDone` is set, before `ItemUsedEvent`.
  virtual void OnClickedAction() {}
};

/// Registers T under `name` with the fields and operation every interactive object has.
template <typename T>
engine::ComponentBuilder<T> registerInteractiveBase(engine::Registry& reg, std::string_view name) {
  return reg.component<T>(name)
      .template field<&Interactive::requireItem>("requireItem", "The one item this object accepts.")
      .template field<&Interactive::isDone>(
          "isDone", "The object has accepted its item (or is otherwise finished); kept across scenes.")
      .template method<&Interactive::EmptyClicked>("EmptyClicked", "An empty-handed tap; the base only logs it.");
}

/// Makes `Interactive` placeable in scene files.
void registerInteractive(engine::Registry& reg);
