#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/reflect/registry.h"

/// A picture that grows, with the sound of a fire going out, before the next step.
class Bmtobg : public engine::Component {
 public:
  /// Runs 3 seconds after `changebm`.
  engine::CallbackList onFinish;

  /// Scales the object to (2, 2, 2) over 2 seconds, plays the fire sound, and runs `onFinish`
  /// 3 seconds later.
  void changebm();
  /// Does nothing (content binds it).
  void bmani();

 private:
  void finish();
};

/// Makes `Bmtobg` placeable in scene files, with `changebm` and `bmani` bindable.
void registerBmtobg(engine::Registry& reg);
