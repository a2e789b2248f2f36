#pragma once

#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {
class Registry;
}

/// One piece of the piece-order puzzle (its object is tagged "PuzzlePiece"): a click hands it to
/// the scene's `SequenceEqualJigSaw`, which lights the first piece of a pair and swaps the
/// second with it.
class PuzzlePieceButton : public engine::Component {
 public:
  /// How long a piece takes to glide to its new place after a swap, in seconds.
  static constexpr float kMoveSeconds = 0.3f;

  /// The number the piece carries; a swap exchanges it with the other piece's, so each number
  /// stays with its place on the panel.
  int initialNumber = 0;
  /// The image colour of the chosen piece.
  engine::Color selectedColor{1, 0.92156863f, 0.015686275f, 1};

  /// Shows the piece as chosen.
  void ChangeColor();
  /// Gives the image back the colour it had at start-up.
  void ResetColor();

  /// Where the piece belongs: its anchored position, or the end of the glide it is on. Swaps
  /// read this, so a swap that follows quickly on another uses exact places.
  engine::Vec2 place();
  /// Makes `to` the piece's place at once and glides its rectangle there (a glide still running
  /// is replaced, never left to drift); nothing without a rectangle transform.
  void moveTo(engine::Vec2 to);

 protected:
  void start() override;

 private:
  friend void registerPuzzlePieceButton(engine::Registry& reg);

  void OnButtonClick();

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> image;
  engine::Color originalColor;
  // The place the running glide ends at; meaningful while `glide` is alive.
  engine::Vec2 target;
  engine::Tween glide;
  bool reportedPuzzle = false;
  bool reportedRect = false;
};

/// Makes `PuzzlePieceButton` placeable in scene files.
void registerPuzzlePieceButton(engine::Registry& reg);
