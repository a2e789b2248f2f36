#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"

/// Scissors that move to their cut and, half a second after arriving, swap the uncut for the cut
/// picture.
class S1_Scissor : public engine::Component {
 public:
  /// Hidden by the cut.
  engine::Ref<engine::GameObject> A;
  /// Shown by the cut.
  engine::Ref<engine::GameObject> B;

  /// Moves the object's local position to (300, 440, 0) over 1 second (quad in-out); 1.5 seconds
  /// after the call hides `A` and shows `B`.
  void Scissorcut();

 private:
  void cut();
};

/// Makes `S1_Scissor` placeable in scene files, with `Scissorcut` bindable.
void registerS1_Scissor(engine::Registry& reg);
