#include "engine/base/number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

// Only libraries that read floating-point numbers with std::from_chars announce the feature.
#if defined(__cpp_lib_to_chars)
template <typename F>
bool readNumber(std::string_view text, F& out) {
  const char* end = text.data() + text.size();
  F value{};
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return false;
  out = value;
  return true;
}
#else
template <typename F>
bool readNumber(std::string_view text, F& out) {
  return parseNumberWithStrtod(text, out);
}
#endif

float strtoNumber(const char* text, char** end, float) { return std::strtof(text, end); }
double strtoNumber(const char* text, char** end, double) { return std::strtod(text, end); }

template <typename F>
bool readWithStrtod(std::string_view text, F& out) {
  // strtod takes what from_chars refuses: leading blanks, a '+' and hexadecimal numbers. The
  // game never sets a locale, so its decimal point stays '.'.
  const std::string_view digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
  if (digits.empty() || digits.front() == '+' || digits.front() == '-' ||
      std::isspace(static_cast<unsigned char>(digits.front())) ||
      (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')))
    return false;
  const std::string terminated(text);
  char* end = nullptr;
  errno = 0;
  const F value = strtoNumber(terminated.c_str(), &end, F{});
  if (end != terminated.c_str() + terminated.size()) return false;
  // Out of range is an overflow, or an underflow to zero; a subnormal result is a number.
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return false;
  out = value;
  return true;
}

}  // namespace

bool parseNumber(std::string_view text, double& out) { return readNumber(text, out); }
bool parseNumber(std::string_view text, float& out) { return readNumber(text, out); }
bool parseNumberWithStrtod(std::string_view text, double& out) { return readWithStrtod(text, out); }
bool parseNumberWithStrtod(std::string_view text, float& out) { return readWithStrtod(text, out); }

}  // namespace engine
