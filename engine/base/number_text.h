#pragma once

#include <string_view>

namespace engine {

/// Reads the whole of `text` as a decimal floating-point number, as std::from_chars reads one
/// (no leading blank, '+' or hexadecimal; "inf" and "nan" allowed). False, with `out` unchanged,
/// when it is not one or lies outside the type's range.
bool parseNumber(std::string_view text, double& out);
/// The same for a float, rounded once from the text.
bool parseNumber(std::string_view text, float& out);

/// What `parseNumber` does through the C library's strtod and strtof, where the standard library
/// reads no floating-point numbers with std::from_chars (libc++ 14, the Android NDK's). Declared
/// so that the desktop's tests hold it to the same results.
bool parseNumberWithStrtod(std::string_view text, double& out);
/// The same for a float.
bool parseNumberWithStrtod(std::string_view text, float& out);

}  // namespace engine
