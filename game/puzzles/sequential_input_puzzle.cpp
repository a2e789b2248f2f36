/*
 * Runs a keypad lock through its stages. `awake` checks the authored lists, `StartGame` loads
 * stage 0 and listens to the buttons, and each press extends the entry and has `Result` judge it,
 * which leads on to `showStage` or `EndGame`. `index` selects both the answer and the hint of a
 * stage, so the list checks made on waking are what keep those reads in range.
 */
#include "game/puzzles/sequential_input_puzzle.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/text/utf8.h"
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

// The length of UTF-8 `text` in UTF-16 code units: two for characters beyond U+FFFF.
int utf16Length(std::string_view text) {
  int units = 0;
  // `next` moves `pos` past a whole character, so the loop has no step of its own. "正确" counts 2
  // units although it takes 6 bytes.
  for (size_t pos = 0; pos < text.size();) units += engine::utf8::next(text, pos) > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

// Reports only the first problem found. More hints than answers are accepted.
template <typename Record>
void SequentialInputPuzzle<Record>::awake() {
  std::string problem;
  if (answers.empty()) {
    problem = "answers is empty";
  } else if (hints.size() < answers.size()) {
    problem =
        "hints has " + std::to_string(hints.size()) + " entries for " + std::to_string(answers.size()) + " answers";
  } else {
    // An empty answer could not be passed by a press: the entry then holds at least one digit,
    // differs from it and is wiped.
    for (size_t i = 0; i < answers.size() && problem.empty(); ++i)
      if (answers[i].empty()) problem = "answers[" + std::to_string(i) + "] is empty";
  }
  if (problem.empty()) return;
  refused = true;
  reportContentError(*this, className, problem + "; the lock is not started");
}

template <typename Record>
void SequentialInputPuzzle<Record>::StartGame() {
  if (refused) return;
  // Every button is checked before a handler is attached to the first, so an empty reference
  // leaves no puzzle listening to only some of its buttons.
  for (const engine::Ref<InteractableObject>& button : buttons) {
    if (!button) {
      reportMissing(reportedButtons, *this, className, "buttons");
      return;
    }
  }
  index = 0;
  if (hintText)
    hintText->setText(hints[0]);
  else
    reportMissing(reportedHintText, *this, className, "hintText");
  resultString.clear();
  correctString = answers[0];
  correctStringLength = utf16Length(correctString);
  // The handlers are checked: one whose puzzle or button is destroyed is skipped and dropped.
  for (const engine::Ref<InteractableObject>& button : buttons)
    button->OnValueReturn.addListener(
        engine::Callback::bind<&SequentialInputPuzzle::OnButtonPressed>(this, button.get()));
}

template <typename Record>
void SequentialInputPuzzle<Record>::OnButtonPressed(InteractableObject* button) {
  // Room for the longest 32-bit value, "-2147483648", at 11 characters. `to_chars` writes no
  // terminator, so the text is bounded by the returned end pointer.
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, button->ObjectValue()).ptr;
  const std::string_view decimal(digits, static_cast<size_t>(end - digits));
  logLine.assign("Button ").append(decimal).append(" is pressed");
  engine::log::info(logLine);
  // A button numbered 12 adds two characters here but a single mark to the display.
  resultString += decimal;
  if (screenText)
    screenText->appendText(std::string_view(&kPressMark, 1));
  else
    reportMissing(reportedScreenText, *this, className, "screenText");
  playSound(Globals::sound_keypress);
  Result();
}

// With the answer "123", a press of 12 leaves "12", which is short and kept; a following 3 passes
// the stage, while a following 34 makes "1234", whose length 4 reaches 3, and is wiped.
template <typename Record>
void SequentialInputPuzzle<Record>::Result() {
  if (refused) return;
  // The entry holds decimal digits and minus signs only, so its byte count is its UTF-16 length.
  if (resultString == correctString) {
    ++index;
    resultString.clear();
    if (screenText) screenText->setText("");
    engine::log::info("Correct!");
  } else if (static_cast<int>(resultString.size()) >= correctStringLength) {
    engine::log::info("Wrong!");
    resultString.clear();
    if (screenText) screenText->setText("");
  }
  // Tested after the increment: with two answers, passing the first gives index 1 and shows that
  // stage, passing the second gives 2 and ends the game.
  if (static_cast<size_t>(index) >= answers.size())
    EndGame();
  else
    showStage();
}

// Needs `index` below `answers.size()`, which `Result` has tested before calling.
template <typename Record>
void SequentialInputPuzzle<Record>::showStage() {
  const auto stage = static_cast<size_t>(index);
  correctString = answers[stage];
  correctStringLength = utf16Length(correctString);
  if (hintText) hintText->setText(hints[stage]);
}

// A missing label or record is reported and its step skipped, so `OnFinish` still runs, last,
// after the texts, the sound and the pass event.
template <typename Record>
void SequentialInputPuzzle<Record>::EndGame() {
  if (hintText)
    hintText->setText("");
  else
    reportMissing(reportedHintText, *this, className, "hintText");
  if (screenText)
    screenText->setText(kOpenedText);
  else
    reportMissing(reportedScreenText, *this, className, "screenText");
  playSound(Globals::sound_combine);
  if (gameData)
    EventHandler::CallGamePassEvent(gameData->gameName);
  else
    reportMissing(reportedGameData, *this, className, "gameData");
  OnFinish.invoke();
}

// The member bodies above are visible in this source file alone, so a puzzle with another record
// type needs its own instantiation here to link.
template class SequentialInputPuzzle<GameClocklock_SQ>;
template class SequentialInputPuzzle<GameGlass_SQ>;
template class SequentialInputPuzzle<GameSnake_SQ>;
template class SequentialInputPuzzle<GameSuit_SQ>;

}  // namespace Varnholt::Knotwork
