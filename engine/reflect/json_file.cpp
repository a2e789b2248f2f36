#include "engine/reflect/json_file.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace engine {

bool readJsonFile(const std::filesystem::path& file, std::string_view label, nlohmann::json& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = std::string(label) + ": cannot open the file";
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The parser reports through an exception; it is caught here and never leaves the loader.
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::string what = e.what();
    const size_t start = what.find("] ");
    error = std::string(label) + ": " + (start == what.npos ? what : what.substr(start + 2));
    return false;
  }
  return true;
}

}  // namespace engine
