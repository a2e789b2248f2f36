#include <set>
#include <string>
#include <vector>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"
#include "engine/assets/data_asset.h"
#include "engine/base/quote.h"
#include "engine/reflect/registry.h"
#include "game/core/puzzle_key_attribute.h"
#include "game/core/scene_name_attribute.h"

namespace check {
namespace {

using Kind = engine::Codec::Kind;

// Walks field values through their codecs, into records, lists and the data assets they
// reference (each asset once, named by its own file), and checks every text that a field
// marked `SceneNameAttribute` holds; puzzle keys (`PuzzleKeyAttribute`) are collected instead,
// as the records report them and as the components wait for them.
class NameWalk {
 public:
  NameWalk(const CheckedContent& content, CheckReport& report) : content_(content), report_(report) {}

  // A key that a component waits for and no record reports never passes.
  void finish() {
    for (const Place& wait : awaited_)
      if (!reported_.count(wait.key))
        report_.add(wait.file, wait.at,
                    "no puzzle reports the key " + engine::quote(wait.key) + ": this never shows as passed");
  }

  void fields(const engine::FieldTable& table, const void* self, const std::string& file, const std::string& at) {
    for (const engine::Field& f : table.all())
      value(f, *f.codec, f.accessConst(self), file, at.empty() ? f.name : at + "." + f.name);
  }

 private:
  void value(const engine::Field& field, const engine::Codec& codec, const void* slot, const std::string& file,
             const std::string& at) {
    switch (codec.kind) {
      case Kind::Text:
        if (field.has<PuzzleKeyAttribute>())
          key(*static_cast<const std::string*>(slot), file, at);
        else if (field.has<SceneNameAttribute>())
          name(*static_cast<const std::string*>(slot), file, at);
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
    const bool outer = inAsset_;
    inAsset_ = true;
    fields(type->fields, dynamic_cast<const void*>(data), content_.resourceFile(data->resourcePath()), "");
    inAsset_ = outer;
  }

  void name(const std::string& scene, const std::string& file, const std::string& at) {
    // An empty name is an unset field (a teleport's `sceneFrom` may be empty on purpose).
    if (scene.empty() || content_.hasScene(scene)) return;
    report_.add(file, at, engine::quote(scene) + " is not a scene of game.json");
  }

  void key(const std::string& text, const std::string& file, const std::string& at) {
    if (inAsset_)
      reported_.insert(text);
    else if (!text.empty())
      awaited_.push_back({text, file, at});
  }

  struct Place {
    std::string key, file, at;
  };

  const CheckedContent& content_;
  CheckReport& report_;
  std::set<const engine::DataAsset*> seen_;
  bool inAsset_ = false;
  std::set<std::string> reported_;
  std::vector<Place> awaited_;
};

}  // namespace

void checkNames(const CheckedContent& content, CheckReport& report) {
  NameWalk walk(content, report);
  for (const CheckedScene& scene : content.scenes()) {
    if (!scene.scene) continue;
    forEachObject(*scene.scene, [&](const engine::GameObject& object) {
      for (const auto& component : object.components())
        if (const engine::ComponentType* type = content.registry().typeOf(*component))
          walk.fields(type->fields, type->selfConst(component.get()), scene.file, locationOf(*component));
    });
  }
  walk.finish();
}

}  // namespace check
