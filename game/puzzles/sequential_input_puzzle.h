#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/callback_list.h"
#include "engine/object/ref.h"
#include "engine/reflect/registry.h"
#include "engine/text/rich_text_label.h"
#include "game/puzzles/interactable_object.h"
#include "game/puzzles/puzzles.h"

namespace Varnholt::Knotwork {

/// What the display shows once the lock is open: a text of the puzzle itself, so the display's
/// font must hold its characters as it holds the content's.
inline constexpr std::string_view kOpenedText = "正确 Opened!";
/// What the display adds for every press.
inline constexpr char kPressMark = '*';

/// What the four sequential input puzzles share: a keypad lock of one or more stages. Each press
/// appends its button's number to the entry and one "*" to the display; an entry equal to the
/// stage's answer passes the stage ("Correct!"), and one that reaches or passes the answer's
/// length without being equal is wiped ("Wrong!"). Passing the last stage opens the lock.
/// `Record` is the type of the puzzle's mini-game record.
///
/// Judging an entry that grows past the answer's length as wrong keeps a lock whose buttons have
/// numbers of two or more digits from reaching a dead end: such an entry could never again
/// equal the answer, and without the wipe the lock could never open.
///
/// Content must give at least one answer, none of them empty, and a hint for every answer; a
/// puzzle whose lists break that is refused when it wakes, with one error line, and never runs.
template <typename Record>
class SequentialInputPuzzle : public Puzzles {
 public:
  /// The puzzle's buttons (its `SequencialInputController`s).
  std::vector<engine::Ref<InteractableObject>> buttons;
  /// The entry display.
  engine::Ref<engine::RichTextLabel> screenText;
  /// The current stage's hint.
  engine::Ref<engine::RichTextLabel> hintText;
  /// The length of the current stage's answer, in UTF-16 code units.
  int correctStringLength = 0;
  /// The entry of the current stage so far.
  std::string resultString;
  /// The current stage's answer.
  std::string correctString;
  /// The record whose key the opening reports.
  std::shared_ptr<const Record> gameData;
  /// Runs when the lock opens.
  engine::CallbackList OnFinish;

  const std::string& AnswerValue() const override { return answerValue; }
  void AnswerValue(std::string value) override { answerValue = std::move(value); }
  /// Goes to stage 0 with its hint and attaches a press handler to every button (one more on
  /// each call).
  void StartGame() override;
  /// Opens the lock: no hint, "正确 Opened!", the sound, the pass of `gameData`'s key, then
  /// `OnFinish`.
  void EndGame() override;
  /// Judges the entry (see the class comment); opens the lock after the last stage, and otherwise
  /// shows the current stage's answer length and hint.
  void Result() override;

  /// Registers puzzle class T under `name` with every field and the bindable operations.
  template <typename T>
  static void registerAs(engine::Registry& reg, std::string_view name);

 protected:
  /// `name` names the puzzle class in error lines.
  explicit SequentialInputPuzzle(std::string_view name) : className(name) {}

  /// Refuses lists that break the rules of the class comment.
  void awake() override;

 private:
  // The press handler, bound to this puzzle with the button as its context.
  void OnButtonPressed(InteractableObject* button);
  void showStage();

  std::string_view className;
  std::string answerValue;
  int index = 0;
  std::vector<std::string> answers;
  std::vector<std::string> hints;
  // The press's log line, built in place so that a press allocates nothing once it has grown.
  std::string logLine;
  bool refused = false;
  bool reportedButtons = false;
  bool reportedScreenText = false;
  bool reportedHintText = false;
  bool reportedGameData = false;
};

template <typename Record>
template <typename T>
void SequentialInputPuzzle<Record>::registerAs(engine::Registry& reg, std::string_view name) {
  reg.component<T>(name)
      .template field<&SequentialInputPuzzle::buttons>("buttons",
                                                       "The puzzle's buttons (its SequencialInputControllers).")
      .template field<&SequentialInputPuzzle::screenText>("screenText", "The entry display.")
      .template field<&SequentialInputPuzzle::hintText>("hintText", "The current stage's hint.")
      .template field<&SequentialInputPuzzle::answerValue>("AnswerValue", "The value of the last button pressed.")
      .template field<&SequentialInputPuzzle::index>("index", "The current stage, from 0.")
      .template field<&SequentialInputPuzzle::answers>("answers", "The answer of each stage, in stage order.")
      .template field<&SequentialInputPuzzle::hints>("hints", "The hint of each stage, in stage order.")
      .template field<&SequentialInputPuzzle::correctStringLength>("correctStringLength",
                                                                   "The length of the current stage's answer.")
      .template field<&SequentialInputPuzzle::resultString>("resultString", "The entry of the current stage so far.")
      .template field<&SequentialInputPuzzle::correctString>("correctString", "The current stage's answer.")
      .template field<&SequentialInputPuzzle::gameData>("gameData", "The record whose key the opening reports.")
      .template field<&SequentialInputPuzzle::OnFinish>("OnFinish", "Runs when the lock opens.")
      .template method<&SequentialInputPuzzle::StartGame>(
          "StartGame", "Goes to stage 0 with its hint and starts listening to every button.")
      .template method<&SequentialInputPuzzle::EndGame>(
          "EndGame", "Opens the lock: shows the opened text, plays the sound, reports the pass, runs OnFinish.")
      .template method<&SequentialInputPuzzle::Result>("Result",
                                                       "Judges the entry; opens the lock after the last stage.");
}

}  // namespace Varnholt::Knotwork
