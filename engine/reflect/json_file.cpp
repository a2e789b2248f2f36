#include "engine/reflect/json_file.h"

#include <fstream>
#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

bool readJsonFile(const std::filesystem::path& file, std::string_view label, nlohmann::json& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = std::string(label) + ": cannot open the file";
    return false;
  }
  std::string text;
  in.seekg(0, std::ios::end);
  text.resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0, std::ios::beg);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!in) {
    error = std::string(label) + ": cannot read the file";
    return false;
  }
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
