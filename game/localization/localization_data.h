#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resource.h"
#include "game/localization/language_type.h"
#include "game/localization/text_key.h"

namespace engine {
class Registry;
}

namespace Lexora {

/// The text of one key in one language.
class ItemData {
 public:
  ItemData() = default;
  /// A record for `_languageType` holding `_content`; its name is the language's name.
  ItemData(LanguageType _languageType, std::string _content);

  /// The language of the text.
  LanguageType languageType = LanguageType::Chinese;
  /// The text itself, markup included.
  std::string content;

  /// The language's name ("Chinese" or "English").
  const std::string& LanguageName() const { return itemName; }

 private:
  friend void registerLocalizationData(engine::Registry& reg);
  std::string itemName;
};

/// One row of the table: a key and its text in each language.
class TextLocalization {
 public:
  TextLocalization() = default;
  /// The row of the key named exactly `_textKey` (which must be a key's name: the table reader
  /// checks it first), with one record per text of `language`, numbered from 0 in order.
  TextLocalization(std::string_view _textKey, std::span<const std::string> language);

  /// The key of the row.
  TextKey curTextKey = TextKey::s100001;
  /// One record per language, in language-number order.
  std::vector<ItemData> itemDatas;

  /// The row's first record for language `t`, or null when it has none.
  const ItemData* GetType(LanguageType t) const;
  /// The key's name that the row was built from.
  const std::string& KeyName() const { return keyName; }

 private:
  friend void registerLocalizationData(engine::Registry& reg);
  std::string keyName;
};

/// The localization table, loaded once from "Datas/LanguageLocalizationData".
class LocalizationData : public engine::Resource {
 public:
  /// The rows in table order.
  std::vector<TextLocalization> localizationTxts;

  /// The first row of key `k`, or null when no row has it. Answers come from an index of each
  /// key's first row, built at the first lookup after rows were added (rows are appended, not
  /// rewritten, once a table is in use), so they are exactly those of a scan from the top.
  const TextLocalization* GetTextInfo(TextKey k) const;

 private:
  mutable std::vector<int32_t> firstRow_;  // by key number; -1 for a key without a row
  mutable size_t indexedRows_ = 0;
};

/// Registers the table's records (`ItemData`, `TextLocalization`, `LocalizationData`) and the
/// enumerations `LanguageType` and `TextKey`, with their copies outside the namespace, for scene
/// files.
void registerLocalizationData(engine::Registry& reg);

}  // namespace Lexora
