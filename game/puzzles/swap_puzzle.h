#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/vec.h"
#include "engine/object/callback_list.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "engine/text/rich_text_label.h"
#include "game/puzzles/interactable_object.h"
#include "game/puzzles/puzzles.h"

namespace Varnholt::Knotwork {

/// What the three swap puzzles share: tiles that exchange places in pairs of taps, the
/// arrangement read as the tiles' numbers joined in list order, and completion when it equals
/// `correctString`. `Record` is the type of the puzzle's mini-game record.
///
/// The tiles are the children of one parent, and list position i holds the child at sibling
/// index i; every swap keeps it so. A tap is judged by its tile's sibling index, so a tile whose
/// index is no list position is refused with an error line.
template <typename Record>
class SwapPuzzle : public Puzzles {
 public:
  /// The puzzle's tiles (its `PositionController`s) in arrangement order.
  std::vector<engine::Ref<InteractableObject>> tiles;
  /// Shown on completion.
  engine::Ref<engine::RichTextLabel> unlockText;
  /// Shown while the puzzle runs, hidden on completion.
  engine::Ref<engine::RichTextLabel> hintText;
  /// The record whose key completion reports.
  std::shared_ptr<const Record> gameData;
  /// Runs on completion.
  engine::CallbackList OnFinish;
  /// Scratch: the tile being moved by a swap.
  engine::Ref<InteractableObject> tempObject;
  /// The list positions chosen for the next swap (-1: not chosen): the second and the first tap.
  int initialIndex = -1;
  int finalIndex = -1;
  /// Scratch: a world position being exchanged by a swap.
  engine::Vec3 tempPosition;
  /// The arrangement as text, as of the last judgement.
  std::string resultString;
  /// The arrangement that solves the puzzle.
  std::string correctString;

  const std::string& AnswerValue() const override { return answerValue; }
  void AnswerValue(std::string value) override { answerValue = std::move(value); }
  /// Shows the hint and attaches a tap handler to every tile (one more on each call).
  void StartGame() override;
  /// "Lock Unlocked!", the completion text instead of the hint, the sound, the pass of
  /// `gameData`'s key, then `OnFinish`.
  void EndGame() override;
  /// Reads the arrangement into `resultString`; ends the game when it equals `correctString`.
  void Result() override;
  /// Chooses the record of a game week; only the book picture has one per week.
  virtual void SetGameWeeekData(int week);

  /// Registers puzzle class T under `name` with its first fields (tiles, unlockText, hintText,
  /// gameData); the class adds its own (`OnFinish` among them), then calls `registerTail`.
  template <typename T>
  static engine::ComponentBuilder<T> registerHead(engine::Registry& reg, std::string_view name);
  /// Registers the state fields and the bindable operations.
  template <typename T>
  static void registerTail(engine::ComponentBuilder<T>& builder);

 protected:
  /// `name` names the puzzle class in error lines.
  explicit SwapPuzzle(std::string_view name) : className(name) {}

  /// Completion steps 1 to 4: the line, the texts, the sound and the pass.
  void announce();

 private:
  // The tap handler, bound to this puzzle with the tile as its context.
  void OnTileTapped(InteractableObject* tile);
  void Swap();

  std::string_view className;
  std::string answerValue;
  bool isSelected = false;
  // The tap's log line, built in place so that a tap allocates nothing once it has grown.
  std::string logLine;
  bool reportedTiles = false;
  bool reportedUnlockText = false;
  bool reportedHintText = false;
  bool reportedGameData = false;
};

template <typename Record>
template <typename T>
engine::ComponentBuilder<T> SwapPuzzle<Record>::registerHead(engine::Registry& reg, std::string_view name) {
  engine::ComponentBuilder<T> builder = reg.component<T>(name);
  builder
      .template field<&SwapPuzzle::tiles>("tiles", "The puzzle's tiles (its PositionControllers) in arrangement order.")
      .template field<&SwapPuzzle::unlockText>("unlockText", "Shown on completion.")
      .template field<&SwapPuzzle::hintText>("hintText", "Shown while the puzzle runs, hidden on completion.")
      .template field<&SwapPuzzle::gameData>("gameData", "The record whose key completion reports.");
  return builder;
}

template <typename Record>
template <typename T>
void SwapPuzzle<Record>::registerTail(engine::ComponentBuilder<T>& builder) {
  builder.template field<&SwapPuzzle::answerValue>("AnswerValue", "The value of the last tile tapped.")
      .template field<&SwapPuzzle::isSelected>("isSelected", "Whether a first tile is chosen for the next swap.")
      .template field<&SwapPuzzle::initialIndex>(
          "initialIndex", "The list position of the second tile tapped for a swap; -1 when none.")
      .template field<&SwapPuzzle::finalIndex>("finalIndex",
                                               "The list position of the first tile tapped for a swap; -1 when none.")
      .template field<&SwapPuzzle::resultString>("resultString", "The arrangement as text, as of the last judgement.")
      .template field<&SwapPuzzle::correctString>("correctString", "The arrangement that solves the puzzle.")
      .template method<&SwapPuzzle::StartGame>("StartGame",
                                               "Shows the hint and starts listening to taps on every tile.")
      .template method<&SwapPuzzle::EndGame>(
          "EndGame", "Completes the puzzle: shows unlockText, plays the sound, reports the pass, runs OnFinish.")
      .template method<&SwapPuzzle::Result>(
          "Result", "Reads the arrangement into resultString; ends the game when it equals correctString.")
      .template method<&SwapPuzzle::SetGameWeeekData>(
          "SetGameWeeekData", "Chooses the record of a game week (the book picture has one per week).");
}

}  // namespace Varnholt::Knotwork
