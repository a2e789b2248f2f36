#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/text/rich_text_label.h"
#include "game/localization/language_type.h"
#include "game/localization/text_key.h"

namespace engine {
class Registry;
}

namespace Lexora {

/// Keeps the rich-text label of its own object showing a localized text. A static label shows
/// the text of `textKey` in the current language, set again every frame and at once when the
/// language changes. A dynamic label (`isChange`) turns a key name that other code writes into
/// the label into that key's text, once. A failed lookup leaves the label's text as it was and
/// writes its error line once, until the key or the language changes.
class UITextLocalize : public engine::Component {
 public:
  /// False makes a static label, true a dynamic one.
  bool isChange = false;

  /// Localizes the label from the key name it shows now; a text that names no key is left alone.
  void DynamicSet();

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  friend void registerUITextLocalize(engine::Registry& reg);

  void StaticSet();
  void OnChangeLanguage();
  // Shows the text of `textKey`, or reports the failed lookup.
  void Show();

  engine::Ref<engine::RichTextLabel> mText;
  TextKey textKey = TextKey::s100001;
  bool subscribed_ = false;
  // What the label was last given: the table's text and the label's text revision after the
  // write. While both hold, the label shows that text and nothing is compared or written.
  std::string_view shownText_;
  uint64_t shownRevision_ = 0;
  // The label's text revision and the language when the dynamic label's text was last read as
  // a key name: the same text in the same language reads the same.
  uint64_t readRevision_ = 0;
  std::optional<LanguageType> readLanguage_;
  // The key and language of the failure last written to the log (-1: none).
  int32_t reportedKey_ = -1;
  LanguageType reportedLanguage_ = LanguageType::Chinese;
};

/// Makes `UITextLocalize` placeable in scene files, with its fields textKey and isChange.
void registerUITextLocalize(engine::Registry& reg);

}  // namespace Lexora
