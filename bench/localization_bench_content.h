#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "game/localization/text_key.h"

namespace bench {

/// A content folder (under the build's benchmark folder) whose table has a row for every one of
/// the 592 keys: Chinese and English texts of dialog length, so lookups and layouts see the
/// sizes the game's table has.
inline std::filesystem::path fullTableContent() {
  const std::filesystem::path root = std::filesystem::path(BENCH_WORK_DIR) / "localization_content";
  std::filesystem::create_directories(root / "Resources/Datas");
  std::ofstream table(root / "Resources/Datas/LanguageLocalizationData.csv", std::ios::binary | std::ios::trunc);
  table << "keyName,key,Chinese,English\n";
  for (int32_t n = 0; n < Lexora::kTextKeyCount; ++n)
    table << Lexora::TextKeyName(static_cast<Lexora::TextKey>(n)) << ',' << n
          << ",夜里的书房很安静，只有风吹着窗外的树，桌上的灯还亮着，好像有人刚刚离开，门锁着，钥匙不见了。"
             "我在桌子下面、书架后面和床边都找过了，还是没有找到，也许在盒子里。"
          << ",\"The study is quiet at night, only the wind moves the trees outside, and the lamp on the desk "
             "still burns, as if someone has just left.\"\n";
  return root;
}

}  // namespace bench
