#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/physics/scene_pointer.h"
#include "engine/reflect/registry.h"

namespace Varnholt::Knotwork {

/// Base of a tappable puzzle element (a swap tile, a keypad button): a press on its object's
/// collider runs `OnValueChanged()`, which tells the puzzle through `OnValueReturn`.
class InteractableObject : public engine::Component, public engine::ScenePointerHandler {
 public:
  /// The puzzle's handlers, attached at run time; scene files do not set it.
  engine::CallbackList OnValueReturn;

  /// The element's number.
  virtual int ObjectValue() const = 0;
  /// Replaces the element's number.
  virtual void ObjectValue(int value) = 0;
  /// Reports a press to the puzzle.
  virtual void OnValueChanged() = 0;
  /// Reports a press that carries a value.
  virtual void OnValueChanged(int i) = 0;

  void onPointerDown() override { OnValueChanged(); }
};

/// The element kind both puzzle families use: a number set in the scene, taken over as
/// `ObjectValue` once before the first frame, and a press that invokes `OnValueReturn`.
class NumberedElement : public InteractableObject {
 public:
  int ObjectValue() const override { return objectValue; }
  void ObjectValue(int number) override { objectValue = number; }
  void OnValueChanged() override { OnValueReturn.invoke(); }
  void OnValueChanged(int) override {}

  /// Registers element class T under `name` with the fields `value` and `ObjectValue`.
  template <typename T>
  static void registerAs(engine::Registry& reg, std::string_view name);

 protected:
  void start() override { objectValue = value; }

 private:
  int value = 0;
  int objectValue = 0;
};

template <typename T>
void NumberedElement::registerAs(engine::Registry& reg, std::string_view name) {
  reg.component<T>(name)
      .template field<&NumberedElement::value>(
          "value", "The element's number as set in the scene, taken over before the first frame.")
      .template field<&NumberedElement::objectValue>("ObjectValue",
                                                     "The element's number now; puzzle swaps change it.");
}

/// Makes `InteractableObject` known to scene files (as a reference type; it is abstract).
void registerInteractableObject(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
