#pragma once

#include "engine/object/callback_list.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/interactive.h"

/// The last place of the chapter: a tap shows its picture fully and its content.
class S1_FinalSpace : public Interactive {
 public:
  /// The picture shown fully.
  engine::Ref<engine::GameObject> fadepic;
  /// Its renderer, taken from `fadepic` when the component wakes.
  engine::Ref<engine::SpriteRenderer> Spritefadepic;
  /// Runs on a tap.
  engine::CallbackList onFinish;

  /// An empty-handed tap: the picture at alpha 3 (fully visible), the first child shown,
  /// `onFinish` run.
  void EmptyClicked() override;
  /// Shows the picture fully, alone.
  void FadeThis();

 protected:
  void awake() override;

 private:
  bool reportedPicture = false;
};

/// Makes `S1_FinalSpace` placeable in scene files, with `FadeThis` bindable.
void registerS1_FinalSpace(engine::Registry& reg);
