#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Reads and parses a JSON file. On failure returns false and sets `error` to one line starting
/// with `label` (the file as content authors name it): the file cannot be opened, or where the
/// syntax breaks ("parse error at line 3, column 5: ...").
bool readJsonFile(const std::filesystem::path& file, std::string_view label, nlohmann::json& out, std::string& error);

}  // namespace engine
