#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Substring tests on texts.
struct TextExtensions {
  TextExtensions() = delete;

  /// True when at least one keyword occurs in `text` (ordinal, case-sensitive); it stops at the
  /// first hit. An empty list gives false; an empty keyword never matches.
  static bool ContainsAny(std::string_view text, const std::vector<std::string>& keywords);
};
