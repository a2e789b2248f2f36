#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Deepest nesting of JSON objects and arrays a content file may have; the deepest scene tree
/// the loader accepts needs about twice its object depth.
constexpr int kMaxJsonDepth = 1024;

/// Parses JSON text; every error of the JSON library (bad syntax, a number beyond the range of a
/// double, nesting deeper than kMaxJsonDepth) becomes false with one line in `error` starting
/// with `label`.
bool parseJson(std::string_view text, std::string_view label, nlohmann::json& out, std::string& error);

/// Reads and parses a JSON file. On failure returns false and sets `error` to one line starting
/// with `label` (the file as content authors name it): the file cannot be opened or is not a
/// regular file, or where the syntax breaks ("parse error at line 3, column 5: ...").
bool readJsonFile(const std::filesystem::path& file, std::string_view label, nlohmann::json& out, std::string& error);

}  // namespace engine
