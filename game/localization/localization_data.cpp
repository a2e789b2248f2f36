/*
 * Builds the rows of the localization table and answers lookups in them. A row is found by key
 * through an index that is rebuilt when the row count has changed, and the text within the row by
 * a scan over its language records. The registration exposes the same records and enumerations to
 * scene files.
 */
#include "game/localization/localization_data.h"

#include <cassert>

#include "engine/reflect/registry.h"
#include "game/localization/text_key_copy.h"

namespace Lexora {

ItemData::ItemData(LanguageType _languageType, std::string _content)
    : languageType(_languageType), content(std::move(_content)), itemName(LanguageTypeName(_languageType)) {}

TextLocalization::TextLocalization(std::string_view _textKey, std::span<const std::string> language)
    : keyName(_textKey) {
  const std::optional<TextKey> key = TextKeyNamed(_textKey);
  assert(key && "a row is built from a key's name");
  curTextKey = key.value_or(TextKey::s100001);
  itemDatas.reserve(language.size());
  // The position is the language number: of two texts the first becomes Chinese, the second
  // English.
  for (size_t i = 0; i < language.size(); ++i) itemDatas.emplace_back(static_cast<LanguageType>(i), language[i]);
}

const ItemData* TextLocalization::GetType(LanguageType t) const {
  for (const ItemData& data : itemDatas)
    if (data.languageType == t) return &data;
  return nullptr;
}

const TextLocalization* LocalizationData::GetTextInfo(TextKey k) const {
  // Only the count is compared, so a key changed in place would go unnoticed. With no rows yet,
  // the index stays empty and the size test below returns null.
  if (indexedRows_ != localizationTxts.size()) {
    firstRow_.assign(kTextKeyCount, -1);
    for (size_t row = 0; row < localizationTxts.size(); ++row) {
      const auto key = static_cast<size_t>(localizationTxts[row].curTextKey);
      // Keeps the first row: with key numbers 3, 7, 3 in rows 0 to 2, entry 3 is set to 0 and row
      // 2 leaves it.
      if (key < firstRow_.size() && firstRow_[key] < 0) firstRow_[key] = static_cast<int32_t>(row);
    }
    indexedRows_ = localizationTxts.size();
  }
  const auto key = static_cast<size_t>(k);
  if (key >= firstRow_.size() || firstRow_[key] < 0) return nullptr;
  return &localizationTxts[static_cast<size_t>(firstRow_[key])];
}

void registerLocalizationData(engine::Registry& reg) {
  reg.enumeration<LanguageType>("LanguageType", kLanguageTypeNames);
  reg.enumeration<TextKey>("TextKey", TextKeyNames());
  // The copy outside the namespace, which types the dialog readers' unused key field.
  reg.enumeration<::TextKey>("TextKey", TextKeyCopyNames());
  reg.enumeration<::LanguageType>("LanguageType", kLanguageTypeNames);
  // Being a friend of the class lets this function bind the private itemName.
  reg.record<ItemData>("ItemData")
      .field<&ItemData::itemName>("itemName", "The language's name (\"Chinese\" or \"English\").")
      .field<&ItemData::languageType>("languageType", "The language of the text.")
      .field<&ItemData::content>("content", "The text itself, markup included.");
  reg.record<TextLocalization>("TextLocalization")
      .field<&TextLocalization::keyName>("keyName", "The name of the key the row was built from.")
      .field<&TextLocalization::curTextKey>("curTextKey", "The key of the row.")
      .field<&TextLocalization::itemDatas>("itemDatas", "One record per language, in language-number order.");
  reg.record<LocalizationData>("LocalizationData")
      .field<&LocalizationData::localizationTxts>("localizationTxts", "The rows in table order.");
}

}  // namespace Lexora
