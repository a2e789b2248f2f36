#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/rich_text_label.h"
#include "engine/ui/image.h"
#include "game/localization/text_key_copy.h"

namespace engine {
class Registry;
}

/// A dialog panel's reader, the one behaviour of `DialogSystem` and `DialogTypeSystem`. It reads
/// its script (a text asset, one line per line feed) when created and shows it from the start
/// each time it is enabled: a line "A" to "F" changes the speaker portrait and the line after it
/// is the text; a line naming a text key is typed out character by character, every other line
/// shows at once. Space and a click (each on its own, so both in one frame are two) complete a
/// line being typed, show the next one (the game pauses), or after the last close the panel,
/// resume the game and invoke `diaFinish`.
class DialogReader : public engine::Component {
 public:
  /// The portrait whose picture the markers change.
  engine::Ref<engine::ui::Image> headImage;
  /// Where the line is shown.
  engine::Ref<engine::RichTextLabel> textLabel;
  /// The dialog panel, hidden when the dialog ends.
  engine::Ref<engine::GameObject> DialogueUI;
  /// The script.
  std::shared_ptr<const engine::TextAsset> textFile;
  /// Position in the script of the next line to show; 0 on every enabling.
  int32_t index = 0;
  /// The portraits of the markers "A" to "F".
  std::shared_ptr<const engine::Sprite> headPlayer1, headPlayer2, headPlayer3, headPlayer4, headPlayer5, headPlayer6;
  /// Not used by the reader.
  engine::Ref<engine::SpriteRenderer> render;
  /// Invoked when the dialog ends.
  engine::CallbackList diaFinish;
  /// Returned by `GetCurString`; nothing sets it.
  std::string curString;

  /// `curString`.
  std::string GetCurString() const { return curString; }

  /// Splits `text` at every line feed, keeping empty pieces and carriage returns: the script's
  /// lines ("a\r\nb\n" gives "a\r", "b" and an empty last line).
  static std::vector<std::string> SplitLines(std::string_view text);

  /// One advance, as a press of Space: completes the line being typed, shows the next one, or
  /// after the last closes the panel, resumes the game and invokes `diaFinish`.
  void Advance();

 protected:
  /// The name scene files know the reader by, for its error lines.
  virtual std::string_view typeName() const = 0;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  template <typename Reader>
  friend void registerDialogReaderFields(engine::Registry& reg, std::string_view name);

  void GetTextFromFile(const engine::TextAsset* file);
  void setTextUI(std::string_view unused);
  engine::Routine LineRoutine();
  void SetLabel(std::string_view text);
  void AppendLabel(std::string_view text);
  void ShowPortrait(size_t marker);
  std::array<const std::shared_ptr<const engine::Sprite>*, 6> Portraits() const;

  float textSpeed = 0;
  bool textFinished = false;
  bool isTyping = false;
  std::vector<std::string> textList;
  TextKey textKey = TextKey::s100001;
  engine::RoutineId lineRoutine_;
  bool reportedLabel_ = false;
  bool reportedHead_ = false;
  // Set while this reader holds the game at Pause: from the first line until its end.
  bool holdsGame_ = false;
};

/// Registers `Reader` (a `DialogReader`) under `name` with the reader's fields for scene files.
template <typename Reader>
void registerDialogReaderFields(engine::Registry& reg, std::string_view name);
