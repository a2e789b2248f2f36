#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/interactive.h"

/// A tappable picture whose tap only reveals the next picture; the fade away comes from a bound
/// call of `FadeDestroy`.
class FadePic2 : public Interactive {
 public:
  /// The picture that fades away.
  engine::Ref<engine::GameObject> fadepic;
  /// Hidden when the component wakes, shown on a tap.
  engine::Ref<engine::GameObject> fadePicNext;
  /// What is faded; taken from `fadepic` when the component wakes.
  engine::Ref<engine::SpriteRenderer> Spritefadepic;
  /// Runs on a tap.
  engine::CallbackList onFinish;

  /// An empty-handed tap runs `TODODestroy`.
  void EmptyClicked() override;
  /// Shows the next picture and runs `onFinish`; nothing fades.
  void TODODestroy();
  /// Fades the picture out over 3 seconds and destroys it 3 seconds of real time later.
  void FadeDestroy();

 protected:
  void awake() override;

 private:
  void destroyFaded();

  bool reportedRenderer = false;
};

/// Makes `FadePic2` placeable in scene files, with `TODODestroy` and `FadeDestroy` bindable.
void registerFadePic2(engine::Registry& reg);
