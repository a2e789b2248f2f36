#include "engine/reflect/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/assets/file_bytes.h"
#include "engine/platform/content_files.h"

namespace engine {
namespace {

using Type = simdjson::dom::element_type;

// simdjson says what is wrong but not where. On the rare refusal the text is parsed again by
// nlohmann's parser, which names the line and column and the token; where it accepts what simdjson
// refused (an integer beyond 64 bits), simdjson's own reason is given.
std::string describeRefusal(std::string_view text, simdjson::error_code code) {
  using json = nlohmann::json;
  if (code == simdjson::DEPTH_ERROR)
    return "objects and arrays nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  // The parser keeps its own stack, so depth costs it no recursion; past the limit it stops.
  bool tooDeep = false;
  auto checkDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      tooDeep = true;
    return !tooDeep;
  };
  // The parser reports through exceptions; every one is caught here and never leaves the loader.
  try {
    const json parsed = json::parse(text, checkDepth);
  } catch (const json::exception& e) {
    const std::string what = e.what();
    const size_t start = what.find("] ");
    return start == what.npos ? what : what.substr(start + 2);
  }
  std::string reason = simdjson::error_message(code);
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

// Where the value that starts at `at` ends, in text the parser accepted. Strings are skipped
// with their escapes, and nesting is counted, not recursed into.
size_t skipValue(std::string_view text, size_t at) {
  int depth = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at)
        if (text[at] == '\\') ++at;
      ++at;
    } else if (c == '{' || c == '[') {
      ++depth;
      ++at;
    } else if (c == '}' || c == ']') {
      if (depth == 0) return at;
      --depth;
      ++at;
    } else if (depth == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
      return at;
    } else {
      ++at;
    }
    if (depth == 0 && (c == '"' || c == '}' || c == ']')) return at;
  }
  return at;
}

size_t skipSpace(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  return at;
}

// The text of a key token (with its quotes) as the document holds it, escapes resolved.
bool keyMatches(std::string_view token, std::string_view key) {
  const std::string_view raw = token.substr(1, token.size() - 2);
  if (raw.find('\\') == raw.npos) return raw == key;
  simdjson::dom::parser parser;
  std::string_view unescaped;
  return !parser.parse(simdjson::padded_string(token)).get_string().get(unescaped) && unescaped == key;
}

// The start of member `key` of the object at `at` (the last one, as a repeated key's last value
// is the one read), or npos.
size_t memberOf(std::string_view text, size_t at, std::string_view key) {
  size_t found = std::string_view::npos;
  at = skipSpace(text, at + 1);
  while (at < text.size() && text[at] == '"') {
    const size_t keyEnd = skipValue(text, at);
    const bool match = keyMatches(text.substr(at, keyEnd - at), key);
    at = skipSpace(text, skipSpace(text, keyEnd) + 1);  // past the colon
    if (match) found = at;
    at = skipSpace(text, skipValue(text, at));
    if (at < text.size() && text[at] == ',') at = skipSpace(text, at + 1);
  }
  return found;
}

// The start of element `index` of the array at `at`, or npos.
size_t elementOf(std::string_view text, size_t at, size_t index) {
  at = skipSpace(text, at + 1);
  for (size_t i = 0; at < text.size() && text[at] != ']'; ++i) {
    if (i == index) return at;
    at = skipSpace(text, skipValue(text, at));
    if (at < text.size() && text[at] == ',') at = skipSpace(text, at + 1);
  }
  return std::string_view::npos;
}

}  // namespace

bool parseJson(std::string text, std::string_view label, JsonDocument& out, std::string& error) {
  // A byte order mark, as some editors write, is not part of the document.
  const size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  const size_t size = text.size();
  // The parser reads a few bytes past the end; zeros there are part of the string, not beyond it.
  text.resize(size + simdjson::SIMDJSON_PADDING, '\0');
  simdjson::dom::parser parser;
  simdjson::error_code code = parser.allocate(size - start, kMaxJsonDepth);
  if (!code) {
    simdjson::dom::element root;
    code =
        parser.parse_into_document(out.tree, reinterpret_cast<const uint8_t*>(text.data()) + start, size - start, false)
            .get(root);
  }
  text.resize(size);
  if (code) {
    error = std::string(label) + ": " + describeRefusal(text, code);
    return false;
  }
  out.text = std::move(text);
  return true;
}

bool readJsonFile(const std::filesystem::path& file, std::string_view label, JsonDocument& out, std::string& error) {
  std::string text;
  std::string problem;
  if (!contentFiles().read(file, kMaxContentFileBytes, text, problem)) {
    error = std::string(label) + ": " + problem;
    return false;
  }
  return parseJson(std::move(text), label, out, error);
}

TextPosition positionOf(std::string_view text, const JsonLocation& location) {
  const size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  size_t at = skipSpace(text, start);
  for (const JsonLocation::Segment& s : location.segments()) {
    if (at >= text.size()) break;
    const bool inArray = s.index != JsonLocation::kNoIndex;
    if (text[at] != (inArray ? '[' : '{')) return {};
    at = inArray ? elementOf(text, at, s.index) : memberOf(text, at, s.key);
    if (at == std::string_view::npos) return {};
  }
  if (at >= text.size()) return {};
  TextPosition position{1, 1};
  for (size_t i = start; i < at; ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

const char* jsonTypeName(const JsonValue& value) {
  switch (value.type()) {
    case Type::NULL_VALUE:
      return "null";
    case Type::BOOL:
      return "boolean";
    case Type::INT64:
    case Type::UINT64:
    case Type::DOUBLE:
      return "number";
    case Type::STRING:
      return "string";
    case Type::ARRAY:
      return "array";
    case Type::OBJECT:
      return "object";
  }
  return "value";
}

}  // namespace engine
