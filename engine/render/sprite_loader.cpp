/*
 * Turns a PNG and an optional JSON file beside it into a Sprite. The direct call and the loader
 * registered for .png resources both end in one build step, which reads the picture, fills in the
 * defaults and then lets the JSON file replace pivot and scale. The first failure ends the load
 * with a null result, so a sprite with half its overrides applied is not handed out.
 */
#include "engine/render/sprite_loader.h"

#include <cmath>

#include <simdjson.h>

#include "engine/assets/resources.h"
#include "engine/platform/content_files.h"
#include "engine/reflect/json_file.h"
#include "engine/render/png_reader.h"

namespace engine {
namespace {

using Type = simdjson::dom::element_type;

// Numbers beyond this either way are refused, before they are narrowed to floats.
constexpr double kMaxNumber = 1e6;

// False for a value that is not a number, since get_double then reports an error. After a true
// result callers may use value_unsafe on the same value.
bool saneNumber(const JsonValue& v) {
  double d = 0;
  return !v.get_double().get(d) && std::abs(d) <= kMaxNumber;
}

bool readVec2(const JsonValue& v, Vec2& out) {
  // The size check also bounds the writes to xy below.
  if (v.type() != Type::ARRAY || arrayOf(v).size() != 2) return false;
  float xy[2];
  size_t i = 0;
  for (const JsonValue& n : arrayOf(v)) {
    if (!saneNumber(n)) return false;
    xy[i++] = static_cast<float>(n.get_double().value_unsafe());
  }
  // Written only once both numbers have passed, so a bad pair leaves the caller's value as it was.
  out = {xy[0], xy[1]};
  return true;
}

// Applies the override file beside the picture, if there is one.
bool applyOverrides(const std::filesystem::path& file, const std::string& label, Sprite& sprite, std::string& error) {
  // No override file counts as success and keeps the defaults.
  if (!contentFiles().exists(file)) return true;
  JsonDocument doc;
  if (!readJsonFile(file, label, doc, error)) return false;
  if (doc.root().type() != Type::OBJECT) {
    error = label + ": expected an object with \"pivot\" and/or \"pixelsPerUnit\"";
    return false;
  }
  for (const auto& [key, value] : objectOf(doc.root())) {
    if (key == "pivot") {
      if (!readVec2(value, sprite.pivot)) {
        error = label + ": pivot: expected [x, y] as fractions of the size";
        return false;
      }
    } else if (key == "pixelsPerUnit") {
      if (!saneNumber(value) || value.get_double().value_unsafe() <= 0) {
        error = label + ": pixelsPerUnit: expected a number above 0 and at most 1000000";
        return false;
      }
      sprite.pixelsPerUnit = static_cast<float>(value.get_double().value_unsafe());
    } else {
      error = label + ": unknown key " + quote(key);
      return false;
    }
  }
  return true;
}

// `labelStem` names the files in error lines (a resource path, or the file's own path).
std::shared_ptr<Sprite> build(const std::filesystem::path& fileWithoutExtension, const std::string& labelStem,
                              float defaultPixelsPerUnit, std::string& error) {
  std::filesystem::path png = fileWithoutExtension;
  // Appends to the name instead of replacing an extension, so a stem with a dot survives:
  // "hero.v2" gives "hero.v2.png", not "hero.png".
  png += ".png";
  std::shared_ptr<Image> image = readPng(png, error, labelStem + ".png");
  if (!image) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = fileWithoutExtension.filename().string();
  sprite->width = image->width;
  sprite->height = image->height;
  // A default of zero or below falls back to 100.
  sprite->pixelsPerUnit = defaultPixelsPerUnit > 0 ? defaultPixelsPerUnit : 100;
  // Moved last, because the size is read through this pointer above.
  sprite->image = std::move(image);
  std::filesystem::path overrides = fileWithoutExtension;
  overrides += ".sprite.json";
  if (!applyOverrides(overrides, labelStem + ".sprite.json", *sprite, error)) return nullptr;
  return sprite;
}

std::shared_ptr<Resource> loadFromResources(const std::filesystem::path& file, std::string_view label,
                                            Resources& resources, std::string& error) {
  std::filesystem::path stem = file;
  stem.replace_extension();
  std::string labelStem(label);
  // Relies on the label ending in the file's extension: "ui/hero.png" loses four characters and
  // becomes "ui/hero".
  labelStem.resize(labelStem.size() - file.extension().string().size());
  return build(stem, labelStem, resources.pixelsPerUnit(), error);
}

}  // namespace

std::shared_ptr<const Sprite> loadSprite(const std::filesystem::path& fileWithoutExtension, float defaultPixelsPerUnit,
                                         std::string& error) {
  return build(fileWithoutExtension, fileWithoutExtension.string(), defaultPixelsPerUnit, error);
}

void addSpriteLoader(Resources& resources) { resources.addLoader<Sprite>({".png"}, loadFromResources); }

}  // namespace engine
