// The localization table reader (CSV) on any bytes: it never crashes.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/localization/localization_data.h"
#include "engine/base/log.h"
#include "game/localization/localization_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::log::Capture quiet;  // a repeated key is reported as a line: kept, not printed
  Lexora::LocalizationData table;
  std::string error;
  Lexora::ReadLocalizationTable(std::string_view(reinterpret_cast<const char*>(data), size), "table.csv", table, error);
  return 0;
}
