/*
 * Keeps a list of named providers and builds a JSON object from their values and the engine's own
 * state. Registration stores a provider without calling it; each dump calls them all, in list
 * order, between the active scene and the language. The ordered JSON type preserves that order in
 * the output.
 */
#include "engine/debug/dump_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kEngineFields = {"frame",       "time",     "loadedScenes",
                                                           "activeScene", "language", "saveExists"};

}  // namespace

bool DumpFields::add(std::string name, Provider provider) {
  // The dump assigns by key, so a provider under one of these names would collide with the
  // engine's value.
  if (std::find(kEngineFields.begin(), kEngineFields.end(), name) != kEngineFields.end()) {
    log::error("Dump field \"" + name + "\" is printed by the engine itself and cannot be added");
    return false;
  }
  for (Field& field : fields_)
    if (field.name == name) {
      // Replacing in place keeps the field's position in the dump.
      field.provider = provider;
      return true;
    }
  fields_.push_back({std::move(name), provider});
  return true;
}

void DumpFields::remove(std::string_view name) {
  std::erase_if(fields_, [name](const Field& field) { return field.name == name; });
}

DumpFields::Provider DumpFields::find(std::string_view name) const {
  for (const Field& field : fields_)
    if (field.name == name) return field.provider;
  return {};
}

nlohmann::ordered_json DumpFields::dump(const Engine& engine) const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["frame"] = engine.clock().frameCount();
  out["time"] = engine.clock().time();
  nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
  for (const Scene* scene : engine.loadedScenes()) scenes.push_back(scene->name());
  out["loadedScenes"] = std::move(scenes);
  out["activeScene"] = engine.activeScene() ? nlohmann::ordered_json(engine.activeScene()->name()) : nullptr;
  for (const Field& field : fields_) out[field.name] = field.provider();
  out["language"] = engine.languageTag();
  // With an error code, a failed file check yields false instead of throwing.
  std::error_code ignored;
  out["saveExists"] = std::filesystem::is_regular_file(engine.dataFolder() / "SAVE" / "data.sav", ignored);
  return out;
}

// Widens through the shortest text that reads back as the same float: 0.1f gives 0.1, where a
// direct conversion gives 0.10000000149011612.
double jsonNumber(float value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  // The direct conversion stands if parsing fails, since a failed parse leaves its output
  // unchanged.
  double wide = value;
  parseNumber(std::string_view(text.data(), static_cast<size_t>(written.ptr - text.data())), wide);
  return wide;
}

}  // namespace engine
