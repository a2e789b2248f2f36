/*
 * Plays a dialog script one line at a time, driven by input and a coroutine. Waking splits the
 * script into textList; enabling rewinds index and starts LineRoutine on the first line. After
 * that update turns presses into Advance calls, and Advance decides from index and textFinished
 * whether to close the dialog, start the next line or cut the typing short. LineRoutine moves
 * index past a text line only once that line is complete, so index equal to the list's size means
 * the script is used up.
 */
#include "game/dialog/dialog_reader.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"
#include "engine/text/utf8.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/core/missing_reference.h"
#include "game/dialog/dialog_system.h"
#include "game/dialog/dialog_type_system.h"
#include "game/localization/localization_sys.h"

namespace {

// Seconds waited after each typed character, so a larger value types more slowly: 20 characters
// take 20 * 0.05 = 1 second of waiting.
constexpr float kTextSpeed = 0.05f;
constexpr std::string_view kLineSound = "Music/SE/sound_dia";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<std::string> DialogReader::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t feed = text.find('\n', start);
    lines.emplace_back(text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start));
    // The last piece is added before this test, so the result is never empty: empty text gives one
    // empty line. For "b\n" start becomes 2, the text's length, which find and substr still
    // accept.
    if (feed == std::string_view::npos) return lines;
    start = feed + 1;
  }
}

void DialogReader::awake() {
  GetTextFromFile(textFile.get());
  textSpeed = kTextSpeed;
}

void DialogReader::GetTextFromFile(const engine::TextAsset* file) {
  // Cleared before the check so that a missing script leaves no lines; index 0 then equals the
  // size and the first advance closes the dialog.
  textList.clear();
  if (!file) {
    reportMissing(*this, typeName(), "textFile");
    return;
  }
  textList = SplitLines(file->text());
}

void DialogReader::onEnable() {
  index = 0;
  textFinished = true;
  setTextUI(curString);
  // The first line holds the game as every later one does: a tap on a way out (the bag's way
  // back to the menu, a door the panel leaves free) must not leave the scene mid-conversation.
  holdsGame_ = true;
  EventHandler::CallGameStateChangeEvent(GameState::Pause);
}

void DialogReader::onDisable() {
  // A panel hidden before its end (by content, or with its scene) lets the game go on.
  if (!holdsGame_) return;
  holdsGame_ = false;
  EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
}

void DialogReader::update() {
  const engine::Input& input = engine::Input::of(engine());
  if (input.keyPressed(engine::Key::Space)) Advance();
  // The click is a second, independent advance; once the first one ended the dialog the reader
  // is inactive, and a second end would resume the game and run `diaFinish` twice.
  if (input.pointerPressed() && isActiveAndEnabled()) Advance();
}

void DialogReader::Advance() {
  // Tested before textFinished, because a script that has no lines or ends on a marker leaves
  // textFinished false with index at the end; in the other order such a dialog would never close.
  if (static_cast<size_t>(index) == textList.size()) {
    // Dropped before the panel is deactivated, so that onDisable does not raise GamePlay in
    // addition to the raise below.
    holdsGame_ = false;
    gameObject()->setActive(false);
    if (DialogueUI) DialogueUI->setActive(false);
    EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
    diaFinish.invoke();
  } else if (textFinished) {
    setTextUI(curString);
    EventHandler::CallGameStateChangeEvent(GameState::Pause);
  } else {
    // This only ends the typing loop; the routine shows the whole line and sets textFinished when
    // it next resumes, so another press before then changes nothing.
    isTyping = false;
  }
}

void DialogReader::setTextUI(std::string_view) {
  // Stopping the previous routine keeps two of them from writing the label and moving index
  // together. The argument is ignored: the text comes from textList at index.
  stopRoutine(lineRoutine_);
  lineRoutine_ = startRoutine(LineRoutine());
}

engine::Routine DialogReader::LineRoutine() {
  textFinished = false;
  SetLabel({});
  if (static_cast<size_t>(index) >= textList.size()) co_return;
  const std::string_view marker = trimmed(textList[static_cast<size_t>(index)]);
  // Trimming lets "A\r" from a script with CRLF line ends count as a marker. "C" gives 'C' - 'A' =
  // 2, which selects headPlayer3. The line after a marker is not tested again, so "A" followed by
  // "B" shows "B" as text.
  if (marker.size() == 1 && marker[0] >= 'A' && marker[0] <= 'F') {
    ShowPortrait(static_cast<size_t>(marker[0] - 'A'));
    ++index;
    if (static_cast<size_t>(index) >= textList.size()) {
      engine::log::error(engine::objectPath(*gameObject()) + ": the dialog's last line is the marker \"" +
                         std::string(marker) + "\" with no text line after it");
      co_return;
    }
  }
  const std::string& line = textList[static_cast<size_t>(index)];
  std::string whole;
  if (const std::optional<Lexora::TextKey> key = Lexora::ParseTextKey(line)) {
    const Lexora::Localized found = Lexora::LocalizationSys::Localize(*key);
    if (found) {
      whole = found.text;
      // One character (code point) per step: a 16-bit unit would split a character outside the
      // basic plane into halves that show as two broken glyphs.
      for (size_t pos = 0; isTyping && pos < whole.size();) {
        const size_t start = pos;
        engine::utf8::next(whole, pos);
        AppendLabel(std::string_view(whole).substr(start, pos - start));
        co_await engine::WaitSeconds(textSpeed);
      }
    } else {
      // The line completes empty, so the dialog can still be read to its end.
      engine::log::error(engine::objectPath(*gameObject()) + ": line " + std::to_string(index + 1) +
                         " of the dialog script: " + found.error);
    }
  } else {
    whole = line;
    SetLabel(whole);
  }
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kLineSound, 1);
  // Replaces the partial text left when an advance cut the typing loop short.
  SetLabel(whole);
  textFinished = true;
  // Set for the next line, not this one: a keyed line is typed only while this is true, and
  // Advance clears it to skip ahead.
  isTyping = true;
  ++index;
}

void DialogReader::SetLabel(std::string_view text) {
  if (!textLabel) {
    reportMissing(reportedLabel_, *this, typeName(), "textLabel");
    return;
  }
  textLabel->setText(text);
}

void DialogReader::AppendLabel(std::string_view text) {
  // Silent without a label, since LineRoutine has already gone through SetLabel, which reports it.
  if (textLabel) textLabel->appendText(text);
}

// The order must follow the letters A to F, because ShowPortrait uses the letter's offset as the
// index.
std::array<const std::shared_ptr<const engine::Sprite>*, 6> DialogReader::Portraits() const {
  return {&headPlayer1, &headPlayer2, &headPlayer3, &headPlayer4, &headPlayer5, &headPlayer6};
}

void DialogReader::ShowPortrait(size_t marker) {
  if (!headImage) {
    reportMissing(reportedHead_, *this, typeName(), "headImage");
    return;
  }
  headImage->setSprite(*Portraits()[marker]);
}

template <typename Reader>
void registerDialogReaderFields(engine::Registry& reg, std::string_view name) {
  reg.component<Reader>(name)
      .template field<&DialogReader::headImage>("headImage", "The portrait whose picture the markers change.")
      .template field<&DialogReader::textLabel>("textLabel", "Where the line is shown.")
      .template field<&DialogReader::DialogueUI>("DialogueUI", "The dialog panel, hidden when the dialog ends.")
      .template field<&DialogReader::textFile>("textFile", "The script.")
      .template field<&DialogReader::index>("index",
                                            "Position in the script of the next line to show; 0 on every enabling.")
      .template field<&DialogReader::headPlayer1>("headPlayer1", "The portrait shown for lines marked \"A\".")
      .template field<&DialogReader::headPlayer2>("headPlayer2", "The portrait shown for lines marked \"B\".")
      .template field<&DialogReader::headPlayer3>("headPlayer3", "The portrait shown for lines marked \"C\".")
      .template field<&DialogReader::headPlayer4>("headPlayer4", "The portrait shown for lines marked \"D\".")
      .template field<&DialogReader::headPlayer5>("headPlayer5", "The portrait shown for lines marked \"E\".")
      .template field<&DialogReader::headPlayer6>("headPlayer6", "The portrait shown for lines marked \"F\".")
      .template field<&DialogReader::render>("render", "Not used by the reader.")
      .template field<&DialogReader::diaFinish>("diaFinish", "Invoked when the dialog ends.")
      .template field<&DialogReader::textFinished>("textFinished", "Whether the current line is fully shown.")
      .template field<&DialogReader::isTyping>("isTyping", "Whether the current line is still being typed out.")
      .template field<&DialogReader::curString>("curString", "Returned by GetCurString; nothing sets it.")
      .template field<&DialogReader::textKey>("textKey", "The key of the localized text the reader shows.");
}

// The template's body is in this source file, so a reader class registered from another one needs
// an instantiation here to link.
template void registerDialogReaderFields<DialogSystem>(engine::Registry& reg, std::string_view name);
template void registerDialogReaderFields<DialogTypeSystem>(engine::Registry& reg, std::string_view name);
