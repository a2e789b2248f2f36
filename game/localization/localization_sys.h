#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "game/localization/language_type.h"
#include "game/localization/localization_data.h"
#include "game/localization/text_key.h"

namespace engine {
class Resources;
}

namespace Lexora {

/// The answer of a lookup: the text, or the key-not-found error that stopped it.
struct Localized {
  /// The text in the asked language; empty when the lookup failed. It lives as long as the table.
  std::string_view text;
  /// "TextKey not found: NAME" or "Language not found: NAME" when the lookup failed, else empty.
  std::string error;

  /// True when the lookup found its text.
  explicit operator bool() const { return error.empty(); }
};

/// The write-only current language of `LocalizationSys`: `LocalizationSys::CurLanguageType =
/// LanguageType::English;`. Setting the current value does nothing; another value is stored and
/// then the change event is raised once, when anything subscribed.
struct CurLanguageTypeProperty {
  /// Sets the current language.
  const CurLanguageTypeProperty& operator=(LanguageType value) const;
};

/// The game's texts by key in the current language. The service initializes at the first use of
/// any of its members: it loads the table from "Datas/LanguageLocalizationData", then chooses
/// the language from the system language (Chinese without a script or Simplified Chinese give
/// `Chinese`; everything else, Traditional Chinese included, gives `English`). The language is
/// held in memory only. Use from the main thread.
class LocalizationSys {
 public:
  LocalizationSys() = delete;

  /// The text of `textKey` in the current language.
  static Localized Localize(TextKey textKey);
  /// The current language (write-only).
  static constexpr CurLanguageTypeProperty CurLanguageType{};
  /// Raised after the current language changed; subscribers add and remove themselves.
  static engine::Event<>& ChangeCurLanguageTypeEvent();

  // The platform side: what the application and tests connect the service to. ----------------

  /// Makes `resources` the place the table is loaded from and `systemLanguage` (a BCP-47 tag or
  /// locale name) the device's language, and returns the service to its state before its first
  /// use (nothing subscribed, the language `Chinese`). The resources must outlive the use of the
  /// service or the next `Connect`/`Reset`.
  static void Connect(engine::Resources* resources, std::string systemLanguage);
  /// Forgets the connection, the table and every subscriber (between tests and sessions).
  static void Reset();
  /// The current language once the service is initialized; empty before its first use. For the
  /// runner's dump and for tests: the game itself never reads the language.
  static std::optional<LanguageType> CurrentLanguage();

 private:
  friend struct CurLanguageTypeProperty;

  static void EnsureInitialized();
  static void InitDatas();
  static void InitLanguageType();
  static void SetCurLanguageType(LanguageType value);
  static Localized Localize(TextKey textKey, LanguageType languageType);

  static inline std::shared_ptr<const LocalizationData> localizationDatas;
  static inline LanguageType mCurLanguageType = LanguageType::Chinese;
  static inline engine::Event<> changeCurLanguageTypeEvent;
  static inline bool initialized = false;
  static inline engine::Resources* resources = nullptr;
  static inline std::string systemLanguage;
};

}  // namespace Lexora
