#pragma once

#include <string>

namespace Lexora {

/// Where the localization table lives: in the project and as the game loads it.
class LocalizationExcelConfig {
 public:
  LocalizationExcelConfig() = delete;

  /// The project folder inside the loadable resources that holds the table (from the
  /// repository's root).
  static inline const std::string assetFolderPath = "content/Resources/Datas/";
  /// The table's file in the project: the folder, the name and the extension. (Inline members
  /// defined in one header in this order are initialised in this order.)
  static inline const std::string assetPath = assetFolderPath + "LanguageLocalizationData" + ".csv";
  /// The resource path the game loads the table from.
  static inline const std::string loadAssetPath = "Datas/LanguageLocalizationData";
};

}  // namespace Lexora
