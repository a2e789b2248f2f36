#pragma once

#include <vector>

#include "game/core/enums.h"

class Interactive;

namespace check {

/// An interactive object that opens with an item, as the checks see it.
struct Lock {
  /// Any one of these items opens it; empty when no item ever does.
  std::vector<ItemName> opensWith;
  /// Opening shows its first child (the picture objects and boxes); the child stays hidden until then.
  bool revealsFirstChild = false;
};

/// The lock an interactive object is: the base acceptance takes `requireItem` (none for an
/// object that only reacts to empty taps); a picture object takes the items of the slots that
/// show its right picture.
Lock lockOf(const Interactive& interactive);

}  // namespace check
