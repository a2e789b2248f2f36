/*
 * Gathers the tagged pieces on waking, turns pairs of clicks into swaps and tests the order after
 * each swap. A click travels from the piece's button to `OnPieceClick`, then `SwapPieces`, then
 * `CheckPuzzleCompletion`, which may run `onfinish`. The list of pieces is not reordered by a
 * swap; the numbers the pieces carry change instead, and those are what is compared.
 */
#include "game/puzzles/sequence_equal_jig_saw.h"

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_query.h"
#include "game/core/missing_reference.h"
#include "game/puzzles/content_error.h"

void SequenceEqualJigSaw::awake() {
  for (engine::GameObject* object : engine::findWithTag(engine(), "PuzzlePiece")) {
    if (auto* piece = object->getComponent<PuzzlePieceButton>()) {
      piecesButtons.emplace_back(piece);
      piecesTransforms.emplace_back(object);
    }
  }
  // Surplus entries are accepted and are not compared; only a list shorter than the pieces is
  // reported.
  if (correctOrder.size() < piecesButtons.size())
    reportContentError(*this, "SequenceEqualJigSaw",
                       "correctOrder has " + std::to_string(correctOrder.size()) + " entries for " +
                           std::to_string(piecesButtons.size()) + " pieces, so the puzzle can never complete");
}

void SequenceEqualJigSaw::OnPieceClick(engine::Ref<engine::GameObject> piece) {
  PuzzlePieceButton* clicked = piece ? piece->getComponent<PuzzlePieceButton>() : nullptr;
  if (!clicked) return;
  PuzzlePieceButton* chosen = selectedPiece1 ? selectedPiece1->getComponent<PuzzlePieceButton>() : nullptr;
  // An empty first choice, or one without a `PuzzlePieceButton`, counts as no choice, so this
  // click starts a new pair.
  if (!chosen) {
    selectedPiece1 = piece;
    clicked->ChangeColor();
    return;
  }
  if (!selectedPiece2 && clicked != chosen) {
    // Stays set while the swap and any `onfinish` callbacks run, so a click raised from one of
    // them cannot start a nested swap.
    selectedPiece2 = piece;
    SwapPieces(*chosen, *clicked);
    selectedPiece1 = nullptr;
    selectedPiece2 = nullptr;
  }
}

void SequenceEqualJigSaw::SwapPieces(PuzzlePieceButton& piece1, PuzzlePieceButton& piece2) {
  // Both places are read before either piece moves, because `moveTo` changes the answer of `place`
  // at once; reading the second one later would send both pieces to the same spot.
  const engine::Vec2 p1 = piece1.place();
  const engine::Vec2 p2 = piece2.place();
  piece1.moveTo(p2);
  piece2.moveTo(p1);
  std::swap(piece1.initialNumber, piece2.initialNumber);
  piece1.ResetColor();
  piece2.ResetColor();
  CheckPuzzleCompletion();
}

void SequenceEqualJigSaw::CheckPuzzleCompletion() {
  // Keeps `correctOrder[i]` in range: with 3 entries for 4 pieces, index 3 would read past the
  // end.
  if (correctOrder.size() < piecesButtons.size()) return;
  for (size_t i = 0; i < piecesButtons.size(); ++i) {
    const PuzzlePieceButton* piece = piecesButtons[i].get();
    if (!piece) {
      reportMissing(reportedPieces, *this, "SequenceEqualJigSaw", "piecesButtons");
      return;
    }
    // One mismatch settles it: numbers 2, 1, 3 against 1, 2, 3 stop at index 0, and swapping the
    // first two pieces makes all three match.
    if (piece->initialNumber != correctOrder[i]) return;
  }
  engine::log::info("Puzzle Completed!");
  onfinish.invoke();
}

void registerSequenceEqualJigSaw(engine::Registry& reg) {
  reg.component<SequenceEqualJigSaw>("SequenceEqualJigSaw")
      .field<&SequenceEqualJigSaw::piecesTransforms>(
          "piecesTransforms", "The pieces' objects (whose transforms they are), in piece order; filled on waking.")
      .field<&SequenceEqualJigSaw::piecesButtons>("piecesButtons", "The pieces, in piece order; filled on waking.")
      .field<&SequenceEqualJigSaw::correctOrder>(
          "correctOrder", "The number each piece of piecesButtons must carry, by the same index.")
      .field<&SequenceEqualJigSaw::selectedPiece1>("selectedPiece1",
                                                   "The piece chosen first for a swap; empty when none is.")
      .field<&SequenceEqualJigSaw::selectedPiece2>("selectedPiece2", "The piece chosen second for a swap.")
      .field<&SequenceEqualJigSaw::onfinish>(
          "onfinish", "Runs each time a swap leaves every piece with its number of correctOrder.")
      .method<&SequenceEqualJigSaw::OnPieceClick>("OnPieceClick",
                                                  "Chooses a clicked piece, or swaps it with the piece chosen before.");
}
