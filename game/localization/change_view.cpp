/*
 * Switches the game's language by number. The number is checked against the known names first, and
 * only then stored and passed to the localization service.
 */
#include "game/localization/change_view.h"

#include <string>

#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "game/localization/localization_sys.h"

void ChangeView::OnChangeLanguage(int language) {
  // Numbers 0 and 1 have names; 2 gives an empty one, and -1 becomes a huge unsigned index and
  // does too.
  if (Lexora::LanguageTypeName(static_cast<Lexora::LanguageType>(language)).empty()) {
    engine::log::error("ChangeView: there is no language " + std::to_string(language) +
                       " (0 Chinese, 1 English); the language stays");
    return;
  }
  value = language;
  Lexora::LocalizationSys::CurLanguageType = static_cast<Lexora::LanguageType>(language);
}

void registerChangeView(engine::Registry& reg) {
  reg.component<ChangeView>("ChangeView")
      .field<&ChangeView::value>("value", "The language number last chosen through it.")
      .method<&ChangeView::OnChangeLanguage>(
          "OnChangeLanguage", "Makes a language current (0 Chinese, 1 English); another number is refused.");
}
