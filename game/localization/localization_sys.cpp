/*
 * Answers text lookups from one shared table and one shared current language, both set up on first
 * use. Lookups, the language setter and the event accessor first make sure of that setup, which
 * loads the table and then picks the language. Connecting discards all of this state, so it
 * belongs before the first use. A failed lookup is returned as an error text beside an empty
 * result.
 */
#include "game/localization/localization_sys.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/platform/system.h"
#include "game/localization/localization_excel_config.h"

namespace Lexora {

const CurLanguageTypeProperty& CurLanguageTypeProperty::operator=(LanguageType value) const {
  // Must come first: a later first use would otherwise replace the language set here with the one
  // derived from the system.
  LocalizationSys::EnsureInitialized();
  LocalizationSys::SetCurLanguageType(value);
  return *this;
}

Localized LocalizationSys::Localize(TextKey textKey) {
  EnsureInitialized();
  return Localize(textKey, mCurLanguageType);
}

engine::Event<>& LocalizationSys::ChangeCurLanguageTypeEvent() {
  EnsureInitialized();
  return changeCurLanguageTypeEvent;
}

void LocalizationSys::Connect(engine::Resources* source, std::string language) {
  // Reset clears both connection members, so it has to run before they are assigned.
  Reset();
  resources = source;
  systemLanguage = std::move(language);
}

void LocalizationSys::Reset() {
  localizationDatas.reset();
  mCurLanguageType = LanguageType::Chinese;
  changeCurLanguageTypeEvent.clear();
  initialized = false;
  resources = nullptr;
  systemLanguage.clear();
}

std::optional<LanguageType> LocalizationSys::CurrentLanguage() {
  if (!initialized) return std::nullopt;
  return mCurLanguageType;
}

void LocalizationSys::EnsureInitialized() {
  if (initialized) return;
  // Marked first: the language setter below is a use of the service too.
  initialized = true;
  InitDatas();
  InitLanguageType();
}

void LocalizationSys::InitDatas() {
  const std::string& path = LocalizationExcelConfig::loadAssetPath;
  if (resources) localizationDatas = resources->load<const LocalizationData>(path);
  if (!localizationDatas) {
    // Without a table every lookup fails with its own line; this one says why.
    engine::log::error("The localization table \"" + path + "\" is missing or does not load; no text can be found");
    // `Localize` dereferences the table without a null check, so an empty one stands in after a
    // failed load.
    localizationDatas = std::make_shared<const LocalizationData>();
  }
}

// Starts from the default `Chinese`, so a Chinese system changes nothing here. No subscriber hears
// the initial choice, because the event is handed out only after initialization.
void LocalizationSys::InitLanguageType() {
  switch (engine::classifyLanguage(systemLanguage)) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
      SetCurLanguageType(LanguageType::Chinese);
      break;
    default:
      SetCurLanguageType(LanguageType::English);
      break;
  }
}

void LocalizationSys::SetCurLanguageType(LanguageType value) {
  if (value == mCurLanguageType) return;
  // Stored before the event is raised, so a subscriber that calls `Localize` from its handler
  // already gets the new language.
  mCurLanguageType = value;
  if (changeCurLanguageTypeEvent.size() > 0) changeCurLanguageTypeEvent.raise();
}

Localized LocalizationSys::Localize(TextKey textKey, LanguageType languageType) {
  const TextLocalization* row = localizationDatas->GetTextInfo(textKey);
  if (!row) return {{}, "TextKey not found: " + TextKeyText(textKey)};
  const ItemData* data = row->GetType(languageType);
  if (!data) {
    const std::string_view name = LanguageTypeName(languageType);
    return {{},
            "Language not found: " +
                (name.empty() ? std::to_string(static_cast<int32_t>(languageType)) : std::string(name))};
  }
  return {data->content, {}};
}

}  // namespace Lexora
