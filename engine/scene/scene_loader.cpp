#include "engine/scene/scene_loader.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/file_bytes.h"
#include "engine/assets/resources.h"
#include "engine/platform/content_files.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/json_file.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Deepest object tree a scene may build, prefab instances included: far more than any real
// scene needs, and it bounds the recursion of reading and building.
constexpr int kMaxObjectDepth = 256;
constexpr const char* kTooDeep = "objects nest deeper than 256 levels";

struct Prefab {
  std::string file;  // "prefabs/x.prefab.json"
  json object;
};

struct ParsedScene final : SceneSource::Document {
  std::string file;  // "scenes/NAME.scene.json"
  json root;
  // Every prefab the scene uses, by its path ("prefabs/x"); map nodes keep their addresses,
  // so views of their file names stay valid.
  std::map<std::string, Prefab, std::less<>> prefabs;
};

// A prefab path is "prefabs/..." with plain names only, so it cannot leave the content folder.
bool validPrefabPath(std::string_view path) {
  if (!path.starts_with("prefabs/") || path.find('\\') != path.npos || path.find(':') != path.npos ||
      hasControlCharacter(path))
    return false;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == path.npos ? path.npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == path.npos) return true;
    start = slash + 1;
  }
}

// Reading half: parses the prefab files of every object (recursively) and checks the shape
// that building relies on (objects are JSON objects, children are arrays).
class PrefabCollector {
 public:
  PrefabCollector(const std::filesystem::path& contentDir, ParsedScene& doc, std::string& error)
      : contentDir_(contentDir), doc_(doc), error_(error) {}

  bool object(const json& node, JsonLocation& at, std::string_view file) {
    if (!node.is_object()) return fail(file, at, "expected an object");
    // Counts prefab levels too: an instance's objects sit below it in the built tree.
    if (depth_ == kMaxObjectDepth) return fail(file, at, kTooDeep);
    ++depth_;
    const bool ok = members(node, at, file);
    --depth_;
    return ok;
  }

 private:
  bool members(const json& node, JsonLocation& at, std::string_view file) {
    auto prefab = node.find("prefab");
    if (prefab != node.end()) {
      at.push("prefab");
      if (!this->prefab(*prefab, at, file)) return false;
      at.pop();
    }
    auto children = node.find("children");
    if (children == node.end()) return true;
    at.push("children");
    if (!children->is_array()) return fail(file, at, std::string("expected an array, got ") + children->type_name());
    for (size_t i = 0; i < children->size(); ++i) {
      at.push(i);
      if (!object((*children)[i], at, file)) return false;
      at.pop();
    }
    at.pop();
    return true;
  }

  bool prefab(const json& value, JsonLocation& at, std::string_view file) {
    if (!value.is_string()) return fail(file, at, std::string("expected a prefab path, got ") + value.type_name());
    const std::string& path = value.get_ref<const std::string&>();
    if (!validPrefabPath(path)) return fail(file, at, "bad prefab path " + quote(path) + " (expected \"prefabs/NAME\")");
    for (const std::string& open : walking_)
      if (open == path) return fail(file, at, "prefab " + quote(path) + " includes itself");
    if (doc_.prefabs.find(path) != doc_.prefabs.end()) return true;  // already read and checked
    Prefab loaded{path + ".prefab.json", {}};
    std::string readError;
    if (!readJsonFile(contentDir_ / loaded.file, loaded.file, loaded.object, readError)) {
      if (!contentFiles().exists(contentDir_ / loaded.file))
        return fail(file, at, "bad prefab path " + quote(path) + ": no file " + loaded.file);
      error_ = readError;
      return false;
    }
    Prefab& stored = doc_.prefabs.emplace(path, std::move(loaded)).first->second;
    walking_.push_back(path);
    JsonLocation inside;
    if (!object(stored.object, inside, stored.file)) return false;
    walking_.pop_back();
    return true;
  }

  bool fail(std::string_view file, const JsonLocation& at, const std::string& problem) {
    error_ = std::string(file) + ": " + (at.empty() ? "" : at.text() + ": ") + problem;
    return false;
  }

  const std::filesystem::path& contentDir_;
  ParsedScene& doc_;
  std::string& error_;
  std::vector<std::string> walking_;
  int depth_ = 0;
};

// Building half, resumable between root objects so that a large scene is built a slice per
// frame. An object is built from layers: the prefab chain (deepest first) and then the node that
// names it; each layer keeps the file, place and reference base its values are read with, so an
// error names the file the bad value is in. Media fields wait in the read context until `finish`;
// with a worker pool their decoding starts as soon as each is read.
class Builder final : public SceneSource::Build {
 public:
  Builder(const Registry& registry, Resources& resources, const ParsedScene& doc, Scene& scene,
          SceneSource::Media media, WorkerPool* decoders)
      : registry_(registry), resources_(resources), media_(media), decoders_(decoders), doc_(doc), scene_(scene),
        ctx_(registry, &resources, true) {
    ctx_.deferMedia = true;
  }

  bool resume(std::chrono::steady_clock::time_point deadline) override {
    const json& objects = doc_.root["objects"];
    while (next_ < objects.size() && !ctx_.failed()) {
      Layer at{nullptr, doc_.file, {}, nullptr, false, {}};
      at.location.push("objects");
      at.location.push(next_);
      object(objects[next_++], at, nullptr, 1);
      if (decoders_ && media_ == SceneSource::Media::Decode)
        for (; decodingFrom_ < ctx_.media.size(); ++decodingFrom_)
          resources_.decodeLater(ctx_.media[decodingFrom_].codec->type, ctx_.media[decodingFrom_].path, *decoders_);
      if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return next_ == objects.size() || ctx_.failed();
  }

  bool resourcesReady() const override {
    // Decodes end roughly in the order they were asked for: checking from the first one not yet
    // seen decoded keeps each call short.
    while (readyFrom_ < ctx_.media.size() &&
           resources_.decoded(ctx_.media[readyFrom_].codec->type, ctx_.media[readyFrom_].path))
      ++readyFrom_;
    return readyFrom_ == ctx_.media.size();
  }

  bool finish(std::string& error) override {
    // Media first, as a build that stops at a bad value has logged the missing media before it.
    for (const PendingResource& field : ctx_.media) {
      if (media_ == SceneSource::Media::Decode) {
        setResourceField(*field.codec, field.slot, field.path, field.where, ctx_);
        continue;
      }
      std::string missing;
      if (!resources_.exists(field.codec->type, field.path, missing))
        reportMissingMedia(*field.codec, field.path, field.where, missing, ctx_);
    }
    if (!ctx_.failed()) ctx_.resolveRefs(scene_);
    if (!ctx_.failed()) return true;
    error = ctx_.error();
    return false;
  }

 private:
  struct Layer {
    const json* node;
    std::string_view file;
    std::string via;
    GameObject* refBase;
    bool fromPrefab;  // a prefab layer of the object being built: its refs resolve from it
    JsonLocation location;
  };
  // One `key: value` of some layer; a later layer's member replaces an earlier one's.
  struct Member {
    std::string_view key;
    const json* value;
    size_t layer;
  };
  // A component entry of some layer, and the component (slot) it creates or overrides.
  struct Part {
    size_t layer;
    size_t index;
    const json* entry;
    size_t slot;
  };

  void enter(const Layer& layer) {
    ctx_.file = layer.file;
    ctx_.via = layer.via;
    ctx_.refBase = layer.refBase;
    ctx_.location = layer.location;
  }

  void expand(const json& node, Layer layer, std::vector<Layer>& layers) {
    auto prefab = node.find("prefab");
    if (prefab != node.end()) {
      const Prefab& p = doc_.prefabs.find(prefab->get_ref<const std::string&>())->second;
      std::string via = "in " + std::string(layer.file);
      if (!layer.location.empty()) via += ": " + layer.location.text();
      expand(p.object, Layer{nullptr, p.file, std::move(via), nullptr, true, {}}, layers);
    }
    layer.node = &node;
    layers.push_back(std::move(layer));
  }

  static void collect(const json& node, size_t layer, std::vector<Member>& members) {
    for (const auto& [key, value] : node.items()) {
      bool replaced = false;
      for (Member& m : members)
        if (m.key == key) {
          m = {m.key, &value, layer};
          replaced = true;
          break;
        }
      if (!replaced) members.push_back({key, &value, layer});
    }
  }

  bool object(const json& node, const Layer& at, GameObject* parent, int depth) {
    enter(at);
    if (!node.is_object()) return ctx_.fail("expected an object");
    // Reading checked each file's own depth; a prefab used deep in a tree adds to it here.
    if (depth > kMaxObjectDepth) return ctx_.fail(kTooDeep);
    std::vector<Layer> layers;
    expand(node, at, layers);

    // Scratch lists are members, reused object after object; each is done with before any
    // child is built.
    std::vector<Member>& members = objectMembers_;
    members.clear();
    for (size_t l = 0; l < layers.size(); ++l) collect(*layers[l].node, l, members);
    const Member* name = nullptr;
    for (const Member& m : members)
      if (m.key == "name") name = &m;
    if (!name) {
      enter(layers.back());
      return ctx_.fail("\"name\" is missing");
    }
    if (!name->value->is_string()) {
      enter(layers[name->layer]);
      auto inName = ctx_.at("name");
      return ctx_.fail(std::string("expected a string, got ") + name->value->type_name());
    }
    GameObject* self = scene_.createObject(name->value->get<std::string>(), parent);
    for (Layer& l : layers)
      if (l.fromPrefab) l.refBase = self;

    for (const Member& m : members) {
      enter(layers[m.layer]);
      auto inKey = ctx_.at(m.key);
      if (!objectKey(*self, m.key, *m.value)) return false;
    }
    return components(*self, layers) && children(*self, layers, depth);
  }

  bool objectKey(GameObject& self, std::string_view key, const json& value) {
    Transform& t = self.transform();
    if (key == "name" || key == "prefab" || key == "components" || key == "children") return true;
    if (key == "tag") {
      std::string tag;
      if (!readValue(codecOf<std::string>(), &tag, value, ctx_)) return false;
      self.setTag(std::move(tag));
      return true;
    }
    if (key == "active") {
      bool active = true;
      if (!readValue(codecOf<bool>(), &active, value, ctx_)) return false;
      self.setActive(active);
      return true;
    }
    if (key == "position" || key == "rotation" || key == "scale") {
      Vec3 v = key == "scale" ? Vec3{1, 1, 1} : Vec3{};
      if (!readValue(codecOf<Vec3>(), &v, value, ctx_)) return false;
      if (key == "position") t.setLocalPosition(v);
      else if (key == "rotation") t.setLocalEulerAngles(v);
      else t.setLocalScale(v);
      return true;
    }
    if (ObjectKeyReader reader = registry_.findObjectKey(key)) return reader(self, value, ctx_);
    return ctx_.fail("unknown object key " + quote(key));
  }

  bool components(GameObject& self, const std::vector<Layer>& layers) {
    std::vector<Part>& parts = parts_;
    std::vector<const std::string*>& slotTypes = slotTypes_;
    std::vector<bool>& matched = matched_;
    parts.clear();
    slotTypes.clear();
    for (size_t l = 0; l < layers.size(); ++l) {
      auto list = layers[l].node->find("components");
      if (list == layers[l].node->end()) continue;
      enter(layers[l]);
      auto inComponents = ctx_.at("components");
      if (!list->is_array()) return ctx_.fail(std::string("expected an array, got ") + list->type_name());
      // An entry overrides the first component of its type from the layers below that no
      // earlier entry of this layer took; otherwise it adds a component.
      const size_t inherited = slotTypes.size();
      matched.assign(inherited, false);
      for (size_t k = 0; k < list->size(); ++k) {
        const json& entry = (*list)[k];
        auto inEntry = ctx_.at(k);
        if (!entry.is_object()) return ctx_.fail(std::string("expected an object, got ") + entry.type_name());
        auto type = entry.find("type");
        if (type == entry.end()) return ctx_.fail("\"type\" is missing");
        if (!type->is_string()) {
          auto inType = ctx_.at("type");
          return ctx_.fail(std::string("expected a component type name, got ") + type->type_name());
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        size_t slot = inherited;
        for (size_t s = 0; s < inherited; ++s)
          if (!matched[s] && *slotTypes[s] == typeName) {
            slot = s;
            break;
          }
        if (slot == inherited) {
          slot = slotTypes.size();
          slotTypes.push_back(&typeName);
        } else {
          matched[slot] = true;
        }
        parts.push_back({l, k, &entry, slot});
      }
    }

    std::vector<Member>& members = componentMembers_;
    std::vector<size_t>& memberIndex = memberIndex_;
    for (size_t s = 0; s < slotTypes.size(); ++s) {
      const Part* first = nullptr;
      members.clear();
      memberIndex.clear();
      for (const Part& p : parts) {
        if (p.slot != s) continue;
        if (!first) first = &p;
        for (const auto& [key, value] : p.entry->items()) {
          if (key == "type") continue;
          size_t i = 0;
          while (i < members.size() && members[i].key != key) ++i;
          if (i == members.size()) {
            members.push_back({});
            memberIndex.push_back(0);
          }
          members[i] = {key, &value, p.layer};
          memberIndex[i] = p.index;
        }
      }
      enter(layers[first->layer]);
      auto inComponents = ctx_.at("components");
      auto inEntry = ctx_.at(first->index);
      const ComponentType* type = registry_.findComponent(*slotTypes[s]);
      if (!type) {
        auto inType = ctx_.at("type");
        return ctx_.fail("unknown component type " + quote(*slotTypes[s]));
      }
      if (!type->create) return ctx_.fail(type->name + " is abstract and cannot be added");
      Component* component = self.attach(type->create());
      void* fields = type->self(component);
      for (size_t i = 0; i < members.size(); ++i) {
        enter(layers[members[i].layer]);
        auto inList = ctx_.at("components");
        auto inIndex = ctx_.at(memberIndex[i]);
        if (members[i].key == "enabled") {
          bool enabled = true;
          auto inKey = ctx_.at("enabled");
          if (!readValue(codecOf<bool>(), &enabled, *members[i].value, ctx_)) return false;
          component->setEnabled(enabled);
        } else if (!readField(type->fields, type->name, fields, members[i].key, *members[i].value, ctx_)) {
          return false;
        }
      }
    }
    return true;
  }

  bool children(GameObject& self, const std::vector<Layer>& layers, int depth) {
    for (const Layer& l : layers) {
      auto list = l.node->find("children");
      if (list == l.node->end()) continue;
      for (size_t i = 0; i < list->size(); ++i) {
        Layer child{nullptr, l.file, l.via, l.refBase, false, l.location};
        child.location.push("children");
        child.location.push(i);
        if (!object((*list)[i], child, &self, depth + 1)) return false;
      }
    }
    return true;
  }

  const Registry& registry_;
  Resources& resources_;
  SceneSource::Media media_;
  WorkerPool* decoders_;
  const ParsedScene& doc_;
  Scene& scene_;
  ReadContext ctx_;
  size_t next_ = 0;           // the next root object to build
  size_t decodingFrom_ = 0;   // the first media field not yet handed to the decoders
  mutable size_t readyFrom_ = 0;  // the first media field not yet seen decoded
  std::vector<Member> objectMembers_;
  std::vector<Member> componentMembers_;
  std::vector<size_t> memberIndex_;  // the entry index (within its layer) each member came from
  std::vector<Part> parts_;
  std::vector<const std::string*> slotTypes_;
  std::vector<bool> matched_;
};

// Scene names come from the game's list; still, only a plain name may become a file path.
bool plainSceneName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
         !hasControlCharacter(name);
}

}  // namespace

SceneLoader::SceneLoader(const Registry& registry, Resources& resources, std::filesystem::path contentDir)
    : registry_(registry), resources_(resources), contentDir_(std::move(contentDir)) {}

std::unique_ptr<SceneSource::Document> SceneLoader::read(const std::string& sceneName, std::string& error) const {
  if (!plainSceneName(sceneName)) {
    error = quote(sceneName) + " is not a plain scene name";
    return nullptr;
  }
  auto doc = std::make_unique<ParsedScene>();
  doc->file = "scenes/" + sceneName + ".scene.json";
  if (!readJsonFile(contentDir_ / doc->file, doc->file, doc->root, error)) return nullptr;
  const json& root = doc->root;
  const std::string where = doc->file + ": ";
  if (!root.is_object()) {
    error = where + "expected an object with \"name\" and \"objects\"";
    return nullptr;
  }
  for (const auto& [key, value] : root.items())
    if (key != "name" && key != "objects") {
      error = where + key + ": unknown key (a scene has \"name\" and \"objects\")";
      return nullptr;
    }
  auto name = root.find("name");
  auto objects = root.find("objects");
  if (name == root.end() || objects == root.end()) {
    error = where + (name == root.end() ? "\"name\" is missing" : "\"objects\" is missing");
    return nullptr;
  }
  if (!name->is_string() || name->get_ref<const std::string&>() != sceneName) {
    error = where + "name: expected " + quote(sceneName) + ", the file's name, got " + name->dump();
    return nullptr;
  }
  if (!objects->is_array()) {
    error = where + "objects: expected an array, got " + objects->type_name();
    return nullptr;
  }
  PrefabCollector collector(contentDir_, *doc, error);
  JsonLocation at;
  at.push("objects");
  for (size_t i = 0; i < objects->size(); ++i) {
    at.push(i);
    if (!collector.object((*objects)[i], at, doc->file)) return nullptr;
    at.pop();
  }
  return doc;
}

std::unique_ptr<SceneSource::Build> SceneLoader::startBuild(const Document& document, Scene& scene, Media media,
                                                            WorkerPool* decoders) {
  return std::make_unique<Builder>(registry_, resources_, static_cast<const ParsedScene&>(document), scene, media,
                                   decoders);
}

}  // namespace engine
