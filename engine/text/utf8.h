#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// The character that stands for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the code point that starts at `text[pos]` and advances `pos` past it. Invalid input
/// (a stray continuation byte, a truncated or overlong sequence, a surrogate, a value above
/// U+10FFFF) yields U+FFFD and advances by one byte, so decoding always makes progress.
char32_t next(std::string_view text, size_t& pos);

/// Appends the UTF-8 encoding of `c` (U+FFFD for values that are not scalar values).
void append(std::string& out, char32_t c);

}  // namespace engine::utf8
