/*
 * Tests a text for keywords, skipping empty ones because find would match them anywhere.
 */
#include "game/dialog/text_extensions.h"

bool TextExtensions::ContainsAny(std::string_view text, const std::vector<std::string>& keywords) {
  for (const std::string& keyword : keywords)
    if (!keyword.empty() && text.find(keyword) != std::string_view::npos) return true;
  return false;
}
