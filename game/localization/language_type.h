#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Lexora {

/// The game's languages; a language's number is also the place of its text in a table row.
enum class LanguageType : int32_t { Chinese, English };

/// The names of the languages in number order.
inline constexpr std::array<std::string_view, 2> kLanguageTypeNames{"Chinese", "English"};

/// The name of a language ("Chinese", "English"), or empty for a number that names none.
constexpr std::string_view LanguageTypeName(LanguageType language) {
  const auto n = static_cast<size_t>(language);
  return n < kLanguageTypeNames.size() ? kLanguageTypeNames[n] : std::string_view{};
}

}  // namespace Lexora
