#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "engine/reflect/json_value.h"
#include "engine/reflect/read_context.h"

namespace engine {

/// Deepest nesting of JSON objects and arrays a content file may have; the deepest scene tree
/// the loader accepts needs about twice its object depth.
constexpr int kMaxJsonDepth = 1024;

/// A content file parsed for reading: its tree, and its text, kept so that an error line can
/// say on which line and column a value starts.
struct JsonDocument {
  std::string text;
  simdjson::dom::document tree;

  /// The document's top value.
  JsonValue root() const { return tree.root(); }
};

/// Parses JSON text into `out`; every refusal (bad syntax, a number beyond the range of a double,
/// nesting deeper than kMaxJsonDepth) becomes false with one line in `error` starting with
/// `label`, saying where the syntax breaks ("parse error at line 3, column 5: ...").
bool parseJson(std::string text, std::string_view label, JsonDocument& out, std::string& error);

/// Reads and parses a JSON file. On failure returns false and sets `error` to one line starting
/// with `label` (the file as content authors name it): the file cannot be opened or is not a
/// regular file, or the text is refused as `parseJson` says.
bool readJsonFile(const std::filesystem::path& file, std::string_view label, JsonDocument& out, std::string& error);

/// The line and column (both from 1) where the value at `location` starts in `text`, a document
/// the parser accepted; {0, 0} when no such value is there.
TextPosition positionOf(std::string_view text, const JsonLocation& location);

/// The array a value of that kind holds.
inline simdjson::dom::array arrayOf(const JsonValue& value) { return value.get_array().value_unsafe(); }
/// The object a value of that kind holds.
inline simdjson::dom::object objectOf(const JsonValue& value) { return value.get_object().value_unsafe(); }
/// The text a string value holds, a view into its document.
inline std::string_view stringOf(const JsonValue& value) { return value.get_string().value_unsafe(); }

/// "null", "boolean", "number", "string", "array" or "object": a value's kind, as error lines
/// name it.
const char* jsonTypeName(const JsonValue& value);

}  // namespace engine
