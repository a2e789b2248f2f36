#pragma once

#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/interactive.h"

/// A heart that flickers out and back with a laugh, and breaks (goes) when tapped.
class S1_heartBreak : public Interactive {
 public:
  /// The picture that flickers.
  engine::Ref<engine::SpriteRenderer> fadepic;
  /// Seconds of each half of the flicker.
  float fadeDuration = 1;

  /// Plays the laugh, fades the picture out, then in again towards alpha 2 (fully visible from
  /// alpha 1 on).
  void heartshow();
  /// An empty-handed tap destroys the heart's object.
  void EmptyClicked() override;

 private:
  void fadeBackIn();

  bool reportedPicture = false;
};

/// Makes `S1_heartBreak` placeable in scene files, with `heartshow` bindable.
void registerS1_heartBreak(engine::Registry& reg);
