#include "engine/reflect/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/assets/file_bytes.h"
#include "engine/platform/content_files.h"

namespace engine {

bool parseJson(std::string_view text, std::string_view label, nlohmann::json& out, std::string& error) {
  using json = nlohmann::json;
  // The parser keeps its own stack, so depth costs it no recursion; the limit protects what
  // walks the tree afterwards.
  bool tooDeep = false;
  auto checkDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      tooDeep = true;
    return !tooDeep;
  };
  // The parser reports through exceptions (a syntax error, a number too large for a double);
  // every one is caught here and never leaves the loader.
  try {
    out = json::parse(text, checkDepth);
  } catch (const json::exception& e) {
    const std::string what = e.what();
    const size_t start = what.find("] ");
    error = std::string(label) + ": " + (start == what.npos ? what : what.substr(start + 2));
    return false;
  }
  if (tooDeep) {
    out = nullptr;
    error = std::string(label) + ": objects and arrays nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  return true;
}

bool readJsonFile(const std::filesystem::path& file, std::string_view label, nlohmann::json& out, std::string& error) {
  std::string text;
  std::string problem;
  if (!contentFiles().read(file, kMaxContentFileBytes, text, problem)) {
    error = std::string(label) + ": " + problem;
    return false;
  }
  return parseJson(text, label, out, error);
}

}  // namespace engine
