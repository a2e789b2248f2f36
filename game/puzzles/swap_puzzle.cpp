/*
 * Runs the tap-to-swap puzzles. StartGame binds a handler to the tiles, and an accepted tap passes
 * through OnTileTapped, Swap and Result in that order. The first tap of a pair only stores a list
 * position; the second lets Swap exchange both tiles in the list, in world position and in sibling
 * order. Result then compares the joined numbers with the solution and calls the virtual EndGame
 * on a match.
 */
#include "game/puzzles/swap_puzzle.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"
#include "game/puzzles/content_error.h"
#include "game/puzzles/mini_game_data.h"

namespace Varnholt::Knotwork {
namespace {

void playSound(std::string_view path) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(path, 1);
}

// Appends the decimal text of `value` without building a temporary string.
void appendDecimal(std::string& out, int value) {
  char digits[12];
  // to_chars writes no terminator, so the returned end bounds the append; the longest 32-bit
  // value, -2147483648, takes 11 of the 12 bytes.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

template <typename Record>
void SwapPuzzle<Record>::StartGame() {
  // All tiles are checked before any handler is attached, so a missing tile cannot leave the
  // puzzle listening to only some of them.
  for (const engine::Ref<InteractableObject>& tile : tiles) {
    if (!tile) {
      reportMissing(reportedTiles, *this, className, "tiles");
      return;
    }
  }
  if (hintText)
    hintText->gameObject()->setActive(true);
  else
    reportMissing(reportedHintText, *this, className, "hintText");
  // The handlers are checked: one whose puzzle or tile is destroyed is skipped and dropped.
  for (const engine::Ref<InteractableObject>& tile : tiles)
    tile->OnValueReturn.addListener(engine::Callback::bind<&SwapPuzzle::OnTileTapped>(this, tile.get()));
}

template <typename Record>
void SwapPuzzle<Record>::OnTileTapped(InteractableObject* tile) {
  engine::GameObject& object = *tile->gameObject();
  logLine.assign(object.name()).append(" is pressed");
  engine::log::info(logLine);
  const int k = object.siblingIndex();
  if (k < 0 || static_cast<size_t>(k) >= tiles.size()) {
    reportContentError(*this, className,
                       "the tapped tile " + object.name() + " has sibling index " + std::to_string(k) +
                           ", which is no position of tiles; the tap is ignored");
    return;
  }
  // The toggle pairs the taps: starting from false, a tap on position 2 sets finalIndex to 2, then
  // a tap on position 0 sets initialIndex to 0 and Swap can proceed. A refused tap has returned
  // above, so it leaves the pairing unchanged.
  isSelected = !isSelected;
  if (isSelected)
    finalIndex = k;
  else
    initialIndex = k;
  Swap();
  Result();
}

template <typename Record>
void SwapPuzzle<Record>::Swap() {
  // -1 is "not chosen"; so is any index that is no list position (the fields are scene-set too).
  const auto chosen = [this](int i) { return i >= 0 && static_cast<size_t>(i) < tiles.size(); };
  if (!chosen(initialIndex) || !chosen(finalIndex)) return;
  tempObject = tiles[initialIndex];
  tiles[initialIndex] = tiles[finalIndex];
  tiles[finalIndex] = tempObject;
  // The list is already exchanged here, so first is the tile now listed at initialIndex, while its
  // transform still holds its old place.
  engine::Transform& first = tiles[initialIndex]->transform();
  engine::Transform& second = tiles[finalIndex]->transform();
  tempPosition = first.position();
  first.setPosition(second.position());
  second.setPosition(tempPosition);
  // Sibling order must follow the list, because OnTileTapped reads a tile's sibling index as its
  // list position.
  tiles[initialIndex]->gameObject()->setSiblingIndex(initialIndex);
  tiles[finalIndex]->gameObject()->setSiblingIndex(finalIndex);
  // Both choices are cleared, since a leftover index would let the next single tap swap at once.
  initialIndex = -1;
  finalIndex = -1;
  playSound(Globals::sound_puzzlepress);
}

template <typename Record>
void SwapPuzzle<Record>::Result() {
  resultString.clear();
  for (const engine::Ref<InteractableObject>& tile : tiles) {
    // A tile gone since the start leaves no arrangement to judge.
    if (!tile) {
      reportMissing(reportedTiles, *this, className, "tiles");
      return;
    }
    // Tiles numbered 3, 1 and 2 in list order give "312".
    appendDecimal(resultString, tile->ObjectValue());
  }
  if (resultString == correctString) EndGame();
}

template <typename Record>
void SwapPuzzle<Record>::announce() {
  engine::log::info("Lock Unlocked!");
  if (unlockText)
    unlockText->gameObject()->setActive(true);
  else
    reportMissing(reportedUnlockText, *this, className, "unlockText");
  if (hintText)
    hintText->gameObject()->setActive(false);
  else
    reportMissing(reportedHintText, *this, className, "hintText");
  playSound(Globals::sound_combine);
  if (gameData)
    EventHandler::CallGamePassEvent(gameData->gameName);
  else
    reportMissing(reportedGameData, *this, className, "gameData");
}

template <typename Record>
void SwapPuzzle<Record>::EndGame() {
  announce();
  OnFinish.invoke();
}

template <typename Record>
void SwapPuzzle<Record>::SetGameWeeekData(int) {}

// The member bodies are defined in this file, so a further record type needs its own instantiation
// here to link.
template class SwapPuzzle<GameBookS_SQ>;
template class SwapPuzzle<GameBox_SQ>;
template class SwapPuzzle<GameColor_SQ>;

}  // namespace Varnholt::Knotwork
