#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` in double quotes, as error lines show names and values.
inline std::string quote(std::string_view text) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about `"\"" + std::string(...)` at -O2.
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

}  // namespace engine
