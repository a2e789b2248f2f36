/*
 * Converts text keys between enumeration value, name and number. The names are built at compile
 * time from one small table of groups, into a full list and a second list that leaves out s400428.
 * Number to name is an array lookup, while name to number is worked out from the same groups
 * without a search. ParseTextKey trims its input, tries it as a name and then as a plain decimal
 * number.
 */
#include "game/localization/text_key.h"

#include <charconv>

#include "game/localization/text_key_copy.h"

namespace Lexora {
namespace {

// One run of keys that share the digit after the 's'; their serials go from 1 to `count` without
// gaps.
struct KeyGroup {
  char digit;
  int count;
};
// The one description of the key list: the names are built from it, and the enumerations are
// checked against it below.
constexpr std::array<KeyGroup, 4> kGroups{{{'1', 8}, {'2', 6}, {'3', 38}, {'4', 540}}};
constexpr size_t kNameLength = 7;
using Name = std::array<char, kNameLength>;

// Every name of the groups in order, leaving out `skip` ("" leaves out none).
template <size_t N>
constexpr std::array<Name, N> makeNames(std::string_view skip) {
  std::array<Name, N> names{};
  size_t at = 0;
  for (const KeyGroup& group : kGroups)
    for (int serial = 1; serial <= group.count; ++serial) {
      Name name{'s', group.digit};
      // Fills the five serial places from the last one backwards, so unused places become '0':
      // group 4, serial 428 gives s400428.
      for (int i = 6, rest = serial; i >= 2; --i, rest /= 10)
        name[static_cast<size_t>(i)] = static_cast<char>('0' + rest % 10);
      // `at` does not advance for the skipped name, so every later name moves down by one.
      if (std::string_view(name.data(), name.size()) == skip) continue;
      names[at++] = name;
    }
  return names;
}

constexpr auto kNames = makeNames<kTextKeyCount>("");
constexpr auto kCopyNames = makeNames<591>("s400428");

constexpr std::string_view view(const Name& name) { return {name.data(), name.size()}; }

// The views point into `names` and have no terminating null, so that array must outlive them and
// readers must go by size.
template <size_t N>
constexpr std::array<std::string_view, N> views(const std::array<Name, N>& names) {
  std::array<std::string_view, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = view(names[i]);
  return out;
}

constexpr auto kNameViews = views(kNames);
constexpr auto kCopyNameViews = views(kCopyNames);

static_assert(view(kNames[static_cast<size_t>(TextKey::s200001)]) == "s200001");
// Groups 1 to 3 hold 8 + 6 + 38 = 52 keys, so s400428 is number 52 + 427 = 479.
static_assert(static_cast<int>(TextKey::s200001) == 8 && static_cast<int>(TextKey::s400428) == 479 &&
              static_cast<int>(TextKey::s400540) == 591);
static_assert(view(kNames[479]) == "s400428" && view(kNames[591]) == "s400540");
// The global enumeration has no s400428: s400429 takes 479 there, against 480 in Lexora's.
static_assert(static_cast<int>(::TextKey::s400427) == 478 && static_cast<int>(::TextKey::s400429) == 479 &&
              static_cast<int>(::TextKey::s400540) == 590);
static_assert(view(kCopyNames[479]) == "s400429");

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view TextKeyName(TextKey key) {
  const auto n = static_cast<int32_t>(key);
  return n >= 0 && n < kTextKeyCount ? kNameViews[static_cast<size_t>(n)] : std::string_view{};
}

// A number outside the list is written in decimal, which ParseTextKey reads back unless it is
// negative.
std::string TextKeyText(TextKey key) {
  const std::string_view name = TextKeyName(key);
  return name.empty() ? std::to_string(static_cast<int32_t>(key)) : std::string(name);
}

std::optional<TextKey> TextKeyNamed(std::string_view name) {
  // A name's number follows from its group and serial; the check against the list keeps out
  // serials beyond a group's end and every other spelling.
  if (name.size() != kNameLength || name[0] != 's' || name[1] < '1' || name[1] > '4') return std::nullopt;
  int serial = 0;
  const auto [end, ec] = std::from_chars(name.data() + 2, name.data() + name.size(), serial);
  // from_chars accepts a minus sign, so "s1-0001" parses as -1 and is refused by the lower bound,
  // as is serial 0.
  if (ec != std::errc() || end != name.data() + name.size() || serial < 1) return std::nullopt;
  int first = 0;
  for (const KeyGroup& group : kGroups) {
    if (group.digit == name[1]) {
      if (serial > group.count) return std::nullopt;
      // For s200003 `first` is 8, the size of group 1, and the result is 8 + 3 - 1 = 10.
      return static_cast<TextKey>(first + serial - 1);
    }
    first += group.count;
  }
  return std::nullopt;
}

std::optional<TextKey> ParseTextKey(std::string_view text) {
  text = trimmed(text);
  if (std::optional<TextKey> named = TextKeyNamed(text)) return named;
  if (text.empty()) return std::nullopt;
  // Digits only, which keeps out signs; the number is not compared with the list, so a value
  // without a name is returned too.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  int32_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;  // beyond 32 bits
  return static_cast<TextKey>(number);
}

const std::array<std::string_view, kTextKeyCount>& TextKeyNames() { return kNameViews; }

}  // namespace Lexora

const std::array<std::string_view, 591>& TextKeyCopyNames() { return Lexora::kCopyNameViews; }
