#include <set>
#include <string>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"
#include "engine/assets/data_asset.h"
#include "engine/base/quote.h"
#include "engine/reflect/registry.h"
#include "game/core/scene_name_attribute.h"

namespace check {
namespace {

using Kind = engine::Codec::Kind;

// Walks field values through their codecs, into records, lists and the data assets they
// reference (each asset once, named by its own file), and checks every text that a field
// marked `SceneNameAttribute` holds.
class SceneNameWalk {
 public:
  SceneNameWalk(const CheckedContent& content, CheckReport& report) : content_(content), report_(report) {}

  void fields(const engine::FieldTable& table, const void* self, const std::string& file, const std::string& at) {
    for (const engine::Field& f : table.all())
      value(f, *f.codec, f.accessConst(self), file, at.empty() ? f.name : at + "." + f.name);
  }

 private:
  void value(const engine::Field& field, const engine::Codec& codec, const void* slot, const std::string& file,
             const std::string& at) {
    switch (codec.kind) {
      case Kind::Text:
        if (field.has<SceneNameAttribute>()) name(*static_cast<const std::string*>(slot), file, at);
        break;
      case Kind::List:
        for (size_t i = 0; i < codec.size(slot); ++i)
          value(field, *codec.element, codec.atConst(slot, i), file, at + "[" + std::to_string(i) + "]");
        break;
      case Kind::Record:
        if (const engine::RecordType* type = content_.registry().findRecord(codec.type))
          fields(type->fields, slot, file, at);
        break;
      case Kind::Resource:
        asset(codec.getResource(slot));
        break;
      default:
        break;
    }
  }

  void asset(const engine::Resource* resource) {
    const auto* data = dynamic_cast<const engine::DataAsset*>(resource);
    if (!data || !seen_.insert(data).second) return;
    const engine::RecordType* type = content_.registry().findRecord(typeid(*data));
    if (!type) return;
    // Data assets are registered on their own class, which is what `typeid` names.
    fields(type->fields, dynamic_cast<const void*>(data), content_.resourceFile(data->resourcePath()), "");
  }

  void name(const std::string& scene, const std::string& file, const std::string& at) {
    // An empty name is an unset field (a teleport's `sceneFrom` may be empty on purpose).
    if (scene.empty() || content_.hasScene(scene)) return;
    report_.add(file, at, engine::quote(scene) + " is not a scene of game.json");
  }

  const CheckedContent& content_;
  CheckReport& report_;
  std::set<const engine::DataAsset*> seen_;
};

}  // namespace

void checkSceneNames(const CheckedContent& content, CheckReport& report) {
  SceneNameWalk walk(content, report);
  for (const CheckedScene& scene : content.scenes()) {
    if (!scene.scene) continue;
    forEachObject(*scene.scene, [&](const engine::GameObject& object) {
      for (const auto& component : object.components())
        if (const engine::ComponentType* type = content.registry().typeOf(*component))
          walk.fields(type->fields, type->selfConst(component.get()), scene.file, locationOf(*component));
    });
  }
}

}  // namespace check
