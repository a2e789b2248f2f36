#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/interactive.h"

/// A tappable picture that fades away, is destroyed, and leaves the next picture in its place.
class FadePic : public Interactive {
 public:
  /// The picture that fades away and is then destroyed.
  engine::Ref<engine::GameObject> fadepic;
  /// The picture shown in its place.
  engine::Ref<engine::GameObject> fadePicNext;
  /// What is faded; taken from `fadepic` when the component wakes.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// Runs after `fadepic` is destroyed.
  engine::CallbackList onfinish;

  /// An empty-handed tap fades the picture away.
  void EmptyClicked() override;
  /// Shows the next picture, fades this one out over 2 seconds, then destroys it and runs
  /// `onfinish`.
  void FadeDestroy();

 protected:
  void awake() override;

 private:
  void destroyFaded();

  bool reportedRenderer = false;
};

/// Makes `FadePic` placeable in scene files, with `FadeDestroy` bindable.
void registerFadePic(engine::Registry& reg);
