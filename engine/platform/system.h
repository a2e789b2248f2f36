#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The system language as the game tells languages apart.
enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, Other };

/// Classifies a BCP-47 tag ("zh-Hans", "zh-TW") or a POSIX locale name ("zh_CN.UTF-8"):
/// Chinese with a simplified script or region, with a traditional one, without either, or other.
SystemLanguage classifyLanguage(std::string_view tag);

/// The user's language from the locale environment (LC_ALL, LC_MESSAGES, LANG), as a BCP-47 tag
/// ("en" when none is set or the locale is "C"/"POSIX").
std::string localeLanguageTag();

/// The per-user private data folder of an application: $XDG_DATA_HOME/NAME, else
/// ~/.local/share/NAME, else ./NAME when no home is known.
std::filesystem::path defaultDataFolder(std::string_view appName);

}  // namespace engine
