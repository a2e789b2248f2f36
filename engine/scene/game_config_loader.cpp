#include "engine/scene/game_config_loader.h"

#include <algorithm>

#include <simdjson.h>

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
  JsonDocument doc;
  if (!readJsonFile(contentDir / "game.json", "game.json", doc, error)) return false;
  // The game's settings use the same value readers (and error lines) as scene fields.
  const Registry noTypes;
  ReadContext ctx(noTypes, nullptr, false);
  ctx.place.file = "game.json";
  ctx.place.source = doc.text;
  GameConfig config;
  const JsonValue root = doc.root();
  if (root.type() != simdjson::dom::element_type::OBJECT) {
    ctx.fail("expected an object");
  } else {
    bool hasName = false, hasScenes = false;
    for (const auto& [key, value] : objectOf(root)) {
      auto inKey = ctx.at(key);
      if (key == "name") {
        hasName = true;
        readValue(codecOf<std::string>(), &config.name, value, ctx);
      } else if (key == "scenes") {
        hasScenes = true;
        if (!readValue(codecOf<std::vector<std::string>>(), &config.scenes, value, ctx)) continue;
        for (size_t i = 0; i < config.scenes.size(); ++i) {
          auto inScene = ctx.at(i);
          const std::string& scene = config.scenes[i];
          if (!plainName(scene))
            ctx.fail(quote(scene) + " is not a plain scene name");
          else if (std::find(config.scenes.begin(), config.scenes.begin() + i, scene) != config.scenes.begin() + i)
            ctx.fail("scene " + quote(scene) + " is listed twice");
        }
        if (config.scenes.empty()) ctx.fail("the list is empty; the first scene is the persistent one");
      } else if (key == "referenceResolution") {
        if (!readValue(codecOf<Vec2>(), &config.referenceResolution, value, ctx)) continue;
        if (config.referenceResolution.x <= 0 || config.referenceResolution.y <= 0)
          ctx.fail("the resolution must be positive");
        else if (config.referenceResolution.x > kMaxResolution || config.referenceResolution.y > kMaxResolution)
          ctx.fail("the resolution must be at most 16384 on each side");
      } else if (key == "pixelsPerUnit") {
        if (readValue(codecOf<float>(), &config.pixelsPerUnit, value, ctx) && config.pixelsPerUnit <= 0)
          ctx.fail("must be positive");
      } else if (key == "font") {
        if (readValue(codecOf<std::string>(), &config.font, value, ctx) && !config.font.empty() &&
            !confinedPath(config.font))
          ctx.fail(quote(config.font) + " is not a path inside the content folder");
      } else if (key == "resources") {
        if (readValue(codecOf<std::string>(), &config.resources, value, ctx) && !confinedPath(config.resources))
          ctx.fail("expected a folder relative to the content folder");
      } else {
        ctx.fail("unknown key");
      }
    }
    if (!hasName) ctx.fail("\"name\" is missing");
    if (!hasScenes) ctx.fail("\"scenes\" is missing");
  }
  if (ctx.failed()) {
    error = ctx.report();
    return false;
  }
  out = std::move(config);
  return true;
}

}  // namespace engine
