/*
 * Forwards a click on a piece to the scene's puzzle and carries out what the puzzle then asks of
 * it: a colour change or a glide to another place. The click handler decides nothing itself; the
 * choice of pieces lives in `SequenceEqualJigSaw`, which calls back into `ChangeColor`,
 * `ResetColor`, `place` and `moveTo`.
 */
#include "game/puzzles/puzzle_piece_button.h"

#include "engine/reflect/registry.h"
#include "engine/scene/scene_query.h"
#include "engine/tween/presentation_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/missing_reference.h"
#include "game/puzzles/sequence_equal_jig_saw.h"

// With an image present, its colour at this moment replaces any authored `originalColor`, and
// `ResetColor` restores that.
void PuzzlePieceButton::start() {
  button = gameObject()->getComponent<engine::ui::Button>();
  image = gameObject()->getComponent<engine::ui::Image>();
  if (image) originalColor = image->color();
  if (button) button->onClick.addListener(engine::Callback::bind<&PuzzlePieceButton::OnButtonClick>(this));
}

void PuzzlePieceButton::OnButtonClick() {
  if (SequenceEqualJigSaw* puzzle = engine::findFirst<SequenceEqualJigSaw>(engine()))
    puzzle->OnPieceClick(gameObject());
  else
    reportMissing(reportedPuzzle, *this, "PuzzlePieceButton", "SequenceEqualJigSaw of the loaded scenes");
  if (SoundManager::instance) SoundManager::instance->PlaySound(Globals::sound_Click, 1);
}

void PuzzlePieceButton::ChangeColor() {
  if (image) image->setColor(selectedColor);
}

void PuzzlePieceButton::ResetColor() {
  if (image) image->setColor(originalColor);
}

// During a glide the rectangle is still on its way, and `OutBack` even carries it past the end, so
// the target is returned instead: a piece gliding from x 0 to x 100 answers 100 from the start.
engine::Vec2 PuzzlePieceButton::place() {
  if (glide.alive()) return target;
  auto* rect = gameObject()->getComponent<engine::ui::RectTransform>();
  return rect ? rect->anchoredPosition() : engine::Vec2{};
}

void PuzzlePieceButton::moveTo(engine::Vec2 to) {
  auto* rect = gameObject()->getComponent<engine::ui::RectTransform>();
  if (!rect) {
    reportMissing(reportedRect, *this, "PuzzlePieceButton", "RectTransform");
    return;
  }
  // The old glide is stopped first, so that two tweens do not write the same rectangle.
  glide.kill();
  target = to;
  glide = engine::tweens::anchorMove(engine::TweenManager::of(engine()), *rect, to, kMoveSeconds)
              .ease(engine::Ease::OutBack);
}

void registerPuzzlePieceButton(engine::Registry& reg) {
  reg.component<PuzzlePieceButton>("PuzzlePieceButton")
      .field<&PuzzlePieceButton::initialNumber>(
          "initialNumber", "The number the piece carries; a swap exchanges it with the other piece's.")
      .field<&PuzzlePieceButton::selectedColor>("selectedColor", "The image colour of the chosen piece.")
      .field<&PuzzlePieceButton::originalColor>("originalColor",
                                                "The image colour at start-up, given back by ResetColor.")
      .method<&PuzzlePieceButton::ChangeColor>("ChangeColor", "Shows the piece as chosen.")
      .method<&PuzzlePieceButton::ResetColor>("ResetColor", "Gives the image back the colour it had at start-up.");
}
