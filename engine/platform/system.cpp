/*
 * Works out the user's language and data folder from environment variables, and sorts language
 * tags into the Chinese variants the game tells apart. Both language functions split their input
 * through the same helper, so they compare lower-case parts whichever separator or case the name
 * used. Nothing is cached: each call reads the environment again.
 */
#include "engine/platform/system.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because tolower is undefined for negative char values, which
  // non-ASCII bytes can be.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Splits "zh_CN.UTF-8@euro" or "zh-Hant-TW" into lower-case subtags, dropping the charset and
// modifier of a POSIX name.
std::vector<std::string> subtags(std::string_view tag) {
  tag = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  // With `<=`, empty input still gives one empty part, so callers can read parts[0].
  while (start <= tag.size()) {
    const size_t end = tag.find_first_of("-_", start);
    parts.push_back(lower(tag.substr(start, end == std::string_view::npos ? tag.npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// Treats a variable set to the empty string as unset, so the callers' fallback chains move on.
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

SystemLanguage classifyLanguage(std::string_view tag) {
  const std::vector<std::string> parts = subtags(tag);
  if (parts.empty() || parts[0] != "zh") return SystemLanguage::Other;
  // The first decisive subtag wins: "zh-Hans-HK" is simplified because "hans" comes before "hk".
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p == "hans" || p == "cn" || p == "sg" || p == "my") return SystemLanguage::ChineseSimplified;
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

std::string localeLanguageTag() {
  const char* locale = environment("LC_ALL");
  if (!locale) locale = environment("LC_MESSAGES");
  if (!locale) locale = environment("LANG");
  if (!locale) return "en";
  const std::vector<std::string> parts = subtags(locale);
  if (parts.empty() || parts[0].empty() || parts[0] == "c" || parts[0] == "posix") return "en";
  // Rebuilds the tag from lower-case parts: "zh_hant_tw" becomes "zh-Hant-TW".
  std::string tag = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = parts[i];
    // BCP-47 case conventions: script in title case, region in upper case.
    if (p.size() == 4) p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (p.size() == 2) std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::toupper(c); });
    tag += "-" + p;
  }
  return tag;
}

std::filesystem::path defaultDataFolder(std::string_view appName) {
  if (const char* xdg = environment("XDG_DATA_HOME")) return std::filesystem::path(xdg) / appName;
  if (const char* home = environment("HOME")) return std::filesystem::path(home) / ".local/share" / appName;
  return std::filesystem::path(appName);
}

}  // namespace engine
