#include "engine/scene/game_config_loader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/file_bytes.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/json_file.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/registry.h"

namespace engine {
namespace {

// A scene name becomes the file scenes/NAME.scene.json, so it must be one plain file name.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
         !hasControlCharacter(name);
}

// The font and the resource folder are relative paths of plain names inside the content folder;
// one leading ".." reaches a sibling folder, so a content folder that only adds scenes can share
// another's resources. Nothing reaches further out.
bool confinedPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find_first_of("\\:") != path.npos || hasControlCharacter(path))
    return false;
  if (path.starts_with("../")) path.remove_prefix(3);
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == path.npos ? path.npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == path.npos) return true;
    start = slash + 1;
  }
}

// Larger than any screen: a reference resolution beyond it is a mistake, not a layout.
constexpr float kMaxResolution = 16384;

}  // namespace

bool loadGameConfig(const std::filesystem::path& contentDir, GameConfig& out, std::string& error) {
  nlohmann::json doc;
  if (!readJsonFile(contentDir / "game.json", "game.json", doc, error)) return false;
  // The game's settings use the same value readers (and error lines) as scene fields.
  const Registry noTypes;
  ReadContext ctx(noTypes, nullptr, false);
  ctx.file = "game.json";
  GameConfig config;
  if (!doc.is_object()) {
    ctx.fail("expected an object");
  } else {
    for (const auto& [key, value] : doc.items()) {
      auto inKey = ctx.at(key);
      bool ok = true;
      if (key == "name") {
        ok = readValue(codecOf<std::string>(), &config.name, value, ctx);
      } else if (key == "scenes") {
        ok = readValue(codecOf<std::vector<std::string>>(), &config.scenes, value, ctx);
        for (size_t i = 0; ok && i < config.scenes.size(); ++i) {
          auto inScene = ctx.at(i);
          const std::string& scene = config.scenes[i];
          if (!plainName(scene)) ok = ctx.fail("\"" + scene + "\" is not a plain scene name");
          else if (std::find(config.scenes.begin(), config.scenes.begin() + i, scene) != config.scenes.begin() + i)
            ok = ctx.fail("scene \"" + scene + "\" is listed twice");
        }
        if (ok && config.scenes.empty()) ok = ctx.fail("the list is empty; the first scene is the persistent one");
      } else if (key == "referenceResolution") {
        ok = readValue(codecOf<Vec2>(), &config.referenceResolution, value, ctx);
        if (ok && (config.referenceResolution.x <= 0 || config.referenceResolution.y <= 0))
          ok = ctx.fail("the resolution must be positive");
        else if (ok && (config.referenceResolution.x > kMaxResolution || config.referenceResolution.y > kMaxResolution))
          ok = ctx.fail("the resolution must be at most 16384 on each side");
      } else if (key == "pixelsPerUnit") {
        ok = readValue(codecOf<float>(), &config.pixelsPerUnit, value, ctx);
        if (ok && config.pixelsPerUnit <= 0) ok = ctx.fail("must be positive");
      } else if (key == "font") {
        ok = readValue(codecOf<std::string>(), &config.font, value, ctx);
        if (ok && !config.font.empty() && !confinedPath(config.font))
          ok = ctx.fail(quote(config.font) + " is not a path inside the content folder");
      } else if (key == "resources") {
        ok = readValue(codecOf<std::string>(), &config.resources, value, ctx);
        if (ok && !confinedPath(config.resources)) ok = ctx.fail("expected a folder relative to the content folder");
      } else {
        ok = ctx.fail("unknown key");
      }
      if (!ok) break;
    }
    if (!ctx.failed() && !doc.contains("name")) ctx.fail("\"name\" is missing");
    if (!ctx.failed() && !doc.contains("scenes")) ctx.fail("\"scenes\" is missing");
  }
  if (ctx.failed()) {
    error = ctx.error();
    return false;
  }
  out = std::move(config);
  return true;
}

}  // namespace engine
