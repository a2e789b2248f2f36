#include "game/localization/ui_text_localize.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"
#include "game/localization/localization_sys.h"

namespace Lexora {

void UITextLocalize::awake() { mText = gameObject()->getComponent<engine::RichTextLabel>(); }

// A label shown in the middle of a frame (a panel opened by a tap) is drawn at that frame's end,
// before its start step runs in the next one: it takes its text now, so it never shows its
// authored placeholder for a frame.
void UITextLocalize::onEnable() { OnChangeLanguage(); }

void UITextLocalize::start() {
  LocalizationSys::ChangeCurLanguageTypeEvent().subscribe<&UITextLocalize::OnChangeLanguage>(this);
  // Lets onDestroy skip the unsubscribe for a component whose start never ran.
  subscribed_ = true;
  OnChangeLanguage();
}

void UITextLocalize::update() { OnChangeLanguage(); }

void UITextLocalize::onDestroy() {
  // A service reset since the subscription (between sessions) dropped every subscriber already;
  // asking for the event then would initialize the service anew.
  if (subscribed_ && LocalizationSys::CurrentLanguage())
    LocalizationSys::ChangeCurLanguageTypeEvent().unsubscribe<&UITextLocalize::OnChangeLanguage>(this);
  subscribed_ = false;
}

void UITextLocalize::OnChangeLanguage() {
  if (isChange)
    DynamicSet();
  else
    StaticSet();
}

void UITextLocalize::StaticSet() {
  if (!mText) return;
  Show();
}

void UITextLocalize::DynamicSet() {
  if (!mText) return;
  const std::optional<LanguageType> language = LocalizationSys::CurrentLanguage();
  if (mText->textRevision() == readRevision_ && language == readLanguage_) return;
  readRevision_ = mText->textRevision();
  readLanguage_ = language;
  const std::optional<TextKey> key = ParseTextKey(mText->text());
  if (!key) return;
  textKey = *key;
  Show();
}

void UITextLocalize::Show() {
  const Localized found = LocalizationSys::Localize(textKey);
  if (found) {
    // The table's texts stay where they are while it is loaded, so the same place and length
    // is the same text; the label's setter skips a text it already holds.
    const bool shown = mText->textRevision() == shownRevision_ && found.text.data() == shownText_.data() &&
                       found.text.size() == shownText_.size();
    if (!shown) {
      mText->setText(found.text);
      shownText_ = found.text;
      shownRevision_ = mText->textRevision();
    }
    reportedKey_ = -1;
    return;
  }
  const LanguageType language = LocalizationSys::CurrentLanguage().value_or(LanguageType::Chinese);
  if (reportedKey_ == static_cast<int32_t>(textKey) && reportedLanguage_ == language) return;
  reportedKey_ = static_cast<int32_t>(textKey);
  reportedLanguage_ = language;
  engine::log::error(engine::objectPath(*gameObject()) + ": UITextLocalize: " + found.error);
}

void registerUITextLocalize(engine::Registry& reg) {
  reg.component<UITextLocalize>("UITextLocalize")
      .field<&UITextLocalize::textKey>("textKey", "The key of the text the label shows.")
      .field<&UITextLocalize::isChange>("isChange",
                                        "False: a static label refreshed every frame; true: set on language change.");
}

}  // namespace Lexora
