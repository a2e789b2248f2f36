#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Registry;
}

/// A chain of pictures that hand over to each other: each call fades the current one out and
/// hides it, then shows the next and fades it in.
class SequentialActivation : public engine::Component {
 public:
  /// The chain, in order; each carries a picture (a user-interface image or a sprite).
  std::vector<engine::Ref<engine::GameObject>> objects;
  /// Seconds of each fade.
  float fadeDuration = 1;

  /// Performs one hand-over from the current object to the next. A call while a hand-over still
  /// fades is dropped, so that the chain never skips an object.
  void ActivateSequence();

 protected:
  void start() override;

 private:
  friend void registerSequentialActivation(engine::Registry& reg);

  void fadedOut();
  engine::Tween fadePicture(engine::GameObject& object, float alpha);

  int currentActiveIndex = 0;
  engine::Tween handOver;  // the fade now running, out or in
};

/// Makes `SequentialActivation` placeable in scene files, with `ActivateSequence` bindable.
void registerSequentialActivation(engine::Registry& reg);
