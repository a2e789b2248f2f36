// A dialog script on any bytes: splitting it into lines and reading each line's markup never
// crash.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/markup.h"
#include "game/dialog/dialog_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : DialogReader::SplitLines(text)) {
    engine::StyledText styled;
    engine::parseMarkup(line, true, engine::TextStyle{}, styled);
  }
  return 0;
}
