#pragma once

#include <vector>

#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "game/puzzles/puzzle_piece_button.h"

namespace engine {
class Registry;
}

/// The piece-order puzzle of a scene: a click on one piece chooses it, a click on another swaps
/// the two (places and numbers), and after every swap the pieces' numbers are compared with
/// `correctOrder`; when all match, "Puzzle Completed!" and `onfinish`.
///
/// The pieces are the active objects tagged "PuzzlePiece" that carry a `PuzzlePieceButton`
/// when the puzzle wakes, in the engine's stable order: scenes in load order, each scene's
/// objects depth first in hierarchy order (a parent before its children, siblings in sibling
/// order). `correctOrder[i]` is the number the i-th of them must carry, so content authors the
/// pieces in the order of `correctOrder`.
class SequenceEqualJigSaw : public engine::Component {
 public:
  /// The pieces' objects (whose transforms they are), in piece order; filled on waking.
  std::vector<engine::Ref<engine::GameObject>> piecesTransforms;
  /// The pieces, in piece order; filled on waking.
  std::vector<engine::Ref<PuzzlePieceButton>> piecesButtons;
  /// The number each piece of `piecesButtons` must carry, by the same index.
  std::vector<int> correctOrder;
  /// Runs each time a swap leaves every piece with its number of `correctOrder`.
  engine::CallbackList onfinish;

  /// Takes a click on `piece`: chooses and lights it when none is chosen, swaps it with the
  /// chosen one otherwise; a click on the chosen piece, or on an object that is no piece, does
  /// nothing.
  void OnPieceClick(engine::Ref<engine::GameObject> piece);

 protected:
  void awake() override;

 private:
  friend void registerSequenceEqualJigSaw(engine::Registry& reg);

  void SwapPieces(PuzzlePieceButton& piece1, PuzzlePieceButton& piece2);
  void CheckPuzzleCompletion();

  engine::Ref<engine::GameObject> selectedPiece1;
  engine::Ref<engine::GameObject> selectedPiece2;
  bool reportedPieces = false;
};

/// Makes `SequenceEqualJigSaw` placeable in scene files.
void registerSequenceEqualJigSaw(engine::Registry& reg);
