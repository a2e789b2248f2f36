#include "engine/scene/scene_loader.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

#include <simdjson.h>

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

using Type = simdjson::dom::element_type;

// Deepest object tree a scene may build, prefab instances included: far more than any real
// scene needs, and it bounds the recursion of reading and building.
constexpr int kMaxObjectDepth = 256;
// Spells out kMaxObjectDepth, so the two must change together. Both the reading and the building
// half report it.
constexpr const char* kTooDeep = "objects nest deeper than 256 levels";

struct Prefab {
  std::string file;  // "prefabs/x.prefab.json"
  JsonDocument document;
};

struct ParsedScene final : SceneSource::Document {
  std::string file;  // "scenes/NAME.scene.json"
  JsonDocument document;
  // Every prefab the scene uses, by its path ("prefabs/x"); map nodes keep their addresses,
  // so views of their file names and texts stay valid.
  std::map<std::string, Prefab, std::less<>> prefabs;
};

// The member `key` of an object value, if it has one; of a repeated key, the last, as every
// reader of the file takes it.
std::optional<JsonValue> findMember(const JsonValue& object, std::string_view key) {
  std::optional<JsonValue> found;
  for (const auto& [name, value] : objectOf(object))
    if (name == key) found = value;
  return found;
}

// The object's own name, when it gives one, to show after its index in error lines.
std::string_view ownName(const JsonValue& node) {
  if (node.type() != Type::OBJECT) return {};
  const std::optional<JsonValue> name = findMember(node, "name");
  return name && name->type() == Type::STRING ? stringOf(*name) : std::string_view();
}

// A prefab path is "prefabs/..." with plain names only, so it cannot leave the content folder.
bool validPrefabPath(std::string_view path) {
  if (!path.starts_with("prefabs/") || path.find('\\') != path.npos || path.find(':') != path.npos ||
      hasControlCharacter(path))
    return false;
  // Checks the path part by part: "prefabs/ui/button" gives "prefabs", "ui" and "button". A
  // doubled or trailing slash gives an empty part, so "prefabs/" alone is refused, and so is
  // "prefabs/../x".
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
// that building relies on (objects are JSON objects, children are arrays), recording every
// problem at the context's place.
class PrefabCollector {
 public:
  PrefabCollector(const std::filesystem::path& contentDir, ParsedScene& doc, ReadContext& ctx)
      : contentDir_(contentDir), doc_(doc), ctx_(ctx) {}

  void object(const JsonValue& node) {
    if (node.type() != Type::OBJECT) {
      ctx_.fail("expected an object");
      return;
    }
    // Counts prefab levels too: an instance's objects sit below it in the built tree.
    if (depth_ == kMaxObjectDepth) {
      ctx_.fail(kTooDeep);
      return;
    }
    ++depth_;
    members(node);
    --depth_;
  }

 private:
  void members(const JsonValue& node) {
    if (const std::optional<JsonValue> path = findMember(node, "prefab")) {
      auto inPrefab = ctx_.at("prefab");
      prefab(*path);
    }
    const std::optional<JsonValue> children = findMember(node, "children");
    if (!children) return;
    auto inChildren = ctx_.at("children");
    if (children->type() != Type::ARRAY) {
      failExpected(ctx_, "an array", *children);
      return;
    }
    size_t i = 0;
    for (const JsonValue& child : arrayOf(*children)) {
      auto inChild = ctx_.at(i++);
      ctx_.place.location.name(ownName(child));
      object(child);
    }
  }

  void prefab(const JsonValue& value) {
    if (value.type() != Type::STRING) {
      failExpected(ctx_, "a prefab path", value);
      return;
    }
    const std::string_view path = stringOf(value);
    if (!validPrefabPath(path)) {
      ctx_.fail("bad prefab path " + quote(path) + " (expected \"prefabs/NAME\")");
      return;
    }
    for (const std::string_view open : walking_)
      if (open == path) {
        ctx_.fail("prefab " + quote(path) + " includes itself");
        return;
      }
    // Read and checked already, or refused already (and reported where it was first used).
    if (doc_.prefabs.find(path) != doc_.prefabs.end() || refused_.find(path) != refused_.end()) return;
    Prefab loaded{std::string(path) + ".prefab.json", {}};
    std::string readError;
    if (!readJsonFile(contentDir_ / loaded.file, loaded.file, loaded.document, readError)) {
      refused_.emplace(path);
      if (!contentFiles().exists(contentDir_ / loaded.file))
        ctx_.fail("bad prefab path " + quote(path) + ": no file " + loaded.file);
      else
        ctx_.failWith(readError);
      return;
    }
    Prefab& stored = doc_.prefabs.emplace(path, std::move(loaded)).first->second;
    walking_.push_back(path);
    ReadPlace outer = std::move(ctx_.place);
    ctx_.place = ReadPlace{stored.file, stored.document.text, {}, {}};
    object(stored.document.root());
    ctx_.place = std::move(outer);
    walking_.pop_back();
  }

  const std::filesystem::path& contentDir_;
  ParsedScene& doc_;
  ReadContext& ctx_;
  std::vector<std::string_view> walking_;
  std::set<std::string, std::less<>> refused_;
  // Objects now open, counted across file boundaries.
  int depth_ = 0;
};

// Building half, resumable between root objects so that a large scene is built a slice per
// frame. An object is built from layers: the prefab chain (deepest first) and then the node that
// names it; each layer keeps the file, place and reference base its values are read with, so an
// error names the file the bad value is in. A problem is recorded and building goes on with the
// next value, component or object, so that one load reports them all. Media fields wait in the
// read context until `finish`; with a worker pool their decoding starts as soon as each is read.
class Builder final : public SceneSource::Build {
 public:
  Builder(const Registry& registry, Resources& resources, const ParsedScene& doc, Scene& scene,
          SceneSource::Media media, WorkerPool* decoders)
      : registry_(registry),
        resources_(resources),
        media_(media),
        decoders_(decoders),
        doc_(doc),
        scene_(scene),
        ctx_(registry, &resources, true),
        objects_(arrayOf(*findMember(doc.document.root(), "objects"))),
        nextObject_(objects_.begin()) {
    ctx_.deferMedia = true;
  }

  bool resume(std::chrono::steady_clock::time_point deadline) override {
    while (nextObject_ != objects_.end()) {
      Layer at{{}, doc_.file, doc_.document.text, {}, nullptr, false, {}};
      at.location.push("objects");
      at.location.push(next_++);
      object(*nextObject_, at, nullptr, 1);
      ++nextObject_;
      if (decoders_ && media_ == SceneSource::Media::Decode)
        for (; decodingFrom_ < ctx_.media.size(); ++decodingFrom_)
          resources_.decodeLater(ctx_.media[decodingFrom_].codec->type, ctx_.media[decodingFrom_].path, *decoders_);
      if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return nextObject_ == objects_.end();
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
    // Media first, as they are logged in the order they were read; then every reference, each
    // dangling one a problem of its own. A scene built only to be checked looks its media up
    // without decoding them.
    for (const PendingResource& field : ctx_.media) {
      if (media_ == SceneSource::Media::Decode) {
        setResourceField(*field.codec, field.slot, field.path, field.place, ctx_);
        continue;
      }
      std::string missing;
      if (!resources_.exists(field.codec->type, field.path, missing))
        reportMissingMedia(*field.codec, field.path, field.place, missing, ctx_);
    }
    ctx_.resolveRefs(scene_);
    if (!ctx_.failed()) return true;
    error = ctx_.report();
    return false;
  }

 private:
  struct Layer {
    JsonValue node;
    std::string_view file;
    std::string_view source;
    // Where the prefab was named, for error lines; empty for layers of the scene file itself.
    std::string via;
    // Null for the scene file's own nodes; for prefab layers, set once the object exists.
    GameObject* refBase;
    bool fromPrefab;  // a prefab layer of the object being built: its refs resolve from it
    JsonLocation location;
  };
  // One `key: value` of some layer; a later layer's member replaces an earlier one's.
  struct Member {
    std::string_view key;
    JsonValue value;
    size_t layer;
  };
  // A component entry of some layer, and the component (slot) it creates or overrides.
  struct Part {
    size_t layer;
    size_t index;
    JsonValue entry;
    size_t slot;
  };

  void enter(const Layer& layer) {
    ctx_.place.file = layer.file;
    ctx_.place.source = layer.source;
    ctx_.place.via = layer.via;
    ctx_.place.location = layer.location;
    ctx_.refBase = layer.refBase;
  }

  void expand(const JsonValue& node, Layer layer, std::vector<Layer>& layers) {
    if (const std::optional<JsonValue> path = findMember(node, "prefab")) {
      const Prefab& p = doc_.prefabs.find(stringOf(*path))->second;
      expand(p.document.root(), Layer{{}, p.file, p.document.text, {}, nullptr, true, {}}, layers);
    }
    layer.node = node;
    layers.push_back(std::move(layer));
  }

  static void collect(const JsonValue& node, size_t layer, std::vector<Member>& members) {
    for (const auto& [key, value] : objectOf(node)) {
      bool replaced = false;
      for (Member& m : members)
        if (m.key == key) {
          m = {m.key, value, layer};
          replaced = true;
          break;
        }
      if (!replaced) members.push_back({key, value, layer});
    }
  }

  void object(const JsonValue& node, const Layer& at, GameObject* parent, int depth) {
    enter(at);
    if (node.type() != Type::OBJECT) {
      ctx_.fail("expected an object");
      return;
    }
    // Reading checked each file's own depth; a prefab used deep in a tree adds to it here.
    if (depth > kMaxObjectDepth) {
      ctx_.fail(kTooDeep);
      return;
    }
    std::vector<Layer> layers;
    expand(node, at, layers);

    // Scratch lists are members, reused object after object; each is done with before any
    // child is built.
    std::vector<Member>& members = objectMembers_;
    members.clear();
    for (size_t l = 0; l < layers.size(); ++l) collect(layers[l].node, l, members);
    const Member* name = nullptr;
    for (const Member& m : members)
      if (m.key == "name") name = &m;
    if (!name) {
      enter(layers.back());
      ctx_.fail("\"name\" is missing");
      return;
    }
    if (name->value.type() != Type::STRING) {
      enter(layers[name->layer]);
      auto inName = ctx_.at("name");
      failExpected(ctx_, "a string", name->value);
      return;
    }
    // Error lines show the object's name after its index; a prefab layer names the instance
    // it is read for.
    layers.back().location.name(stringOf(name->value));
    for (size_t l = 0; l + 1 < layers.size(); ++l) {
      const Layer& user = layers[l + 1];
      layers[l].via = "in " + std::string(user.file);
      if (!user.location.empty()) layers[l].via += ": " + user.location.text();
    }
    GameObject* self = scene_.createObject(std::string(stringOf(name->value)), parent);
    for (Layer& l : layers)
      if (l.fromPrefab) l.refBase = self;

    for (const Member& m : members) {
      enter(layers[m.layer]);
      auto inKey = ctx_.at(m.key);
      objectKey(*self, m.key, m.value);
    }
    components(*self, layers);
    children(*self, layers, depth);
  }

  bool objectKey(GameObject& self, std::string_view key, const JsonValue& value) {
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
      if (key == "position")
        t.setLocalPosition(v);
      else if (key == "rotation")
        t.setLocalEulerAngles(v);
      else
        t.setLocalScale(v);
      return true;
    }
    if (ObjectKeyReader reader = registry_.findObjectKey(key)) return reader(self, value, ctx_);
    return ctx_.fail("unknown object key " + quote(key));
  }

  void components(GameObject& self, const std::vector<Layer>& layers) {
    std::vector<Part>& parts = parts_;
    std::vector<std::string_view>& slotTypes = slotTypes_;
    std::vector<bool>& matched = matched_;
    parts.clear();
    slotTypes.clear();
    for (size_t l = 0; l < layers.size(); ++l) {
      const std::optional<JsonValue> list = findMember(layers[l].node, "components");
      if (!list) continue;
      enter(layers[l]);
      auto inComponents = ctx_.at("components");
      if (list->type() != Type::ARRAY) {
        failExpected(ctx_, "an array", *list);
        continue;
      }
      // An entry overrides the first component of its type from the layers below that no
      // earlier entry of this layer took; otherwise it adds a component.
      const size_t inherited = slotTypes.size();
      matched.assign(inherited, false);
      size_t k = 0;
      for (const JsonValue& entry : arrayOf(*list)) {
        const size_t index = k++;
        auto inEntry = ctx_.at(index);
        if (entry.type() != Type::OBJECT) {
          failExpected(ctx_, "an object", entry);
          continue;
        }
        const std::optional<JsonValue> type = findMember(entry, "type");
        if (!type) {
          ctx_.fail("\"type\" is missing");
          continue;
        }
        if (type->type() != Type::STRING) {
          auto inType = ctx_.at("type");
          failExpected(ctx_, "a component type name", *type);
          continue;
        }
        const std::string_view typeName = stringOf(*type);
        size_t slot = inherited;
        for (size_t s = 0; s < inherited; ++s)
          if (!matched[s] && slotTypes[s] == typeName) {
            slot = s;
            break;
          }
        if (slot == inherited) {
          slot = slotTypes.size();
          slotTypes.push_back(typeName);
        } else {
          matched[slot] = true;
        }
        parts.push_back({l, index, entry, slot});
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
        for (const auto& [key, value] : objectOf(p.entry)) {
          if (key == "type") continue;
          size_t i = 0;
          while (i < members.size() && members[i].key != key) ++i;
          if (i == members.size()) {
            members.push_back({});
            memberIndex.push_back(0);
          }
          members[i] = {key, value, p.layer};
          memberIndex[i] = p.index;
        }
      }
      enter(layers[first->layer]);
      auto inComponents = ctx_.at("components");
      auto inEntry = ctx_.at(first->index);
      const ComponentType* type = registry_.findComponent(slotTypes[s]);
      if (!type) {
        auto inType = ctx_.at("type");
        ctx_.fail("unknown component type " + quote(slotTypes[s]));
        continue;
      }
      if (!type->create) {
        ctx_.fail(type->name + " is abstract and cannot be added");
        continue;
      }
      Component* component = self.attach(type->create());
      void* fields = type->self(component);
      for (size_t i = 0; i < members.size(); ++i) {
        enter(layers[members[i].layer]);
        auto inList = ctx_.at("components");
        auto inIndex = ctx_.at(memberIndex[i]);
        if (members[i].key == "enabled") {
          bool enabled = true;
          auto inKey = ctx_.at("enabled");
          if (readValue(codecOf<bool>(), &enabled, members[i].value, ctx_)) component->setEnabled(enabled);
        } else {
          readField(type->fields, type->name, fields, members[i].key, members[i].value, ctx_);
        }
      }
    }
  }

  void children(GameObject& self, const std::vector<Layer>& layers, int depth) {
    for (const Layer& l : layers) {
      const std::optional<JsonValue> list = findMember(l.node, "children");
      if (!list) continue;
      size_t i = 0;
      for (const JsonValue& node : arrayOf(*list)) {
        Layer child{{}, l.file, l.source, l.via, l.refBase, false, l.location};
        child.location.push("children");
        child.location.push(i++);
        object(node, child, &self, depth + 1);
      }
    }
  }

  const Registry& registry_;
  Resources& resources_;
  SceneSource::Media media_;
  WorkerPool* decoders_;
  const ParsedScene& doc_;
  Scene& scene_;
  ReadContext ctx_;
  simdjson::dom::array objects_;               // the scene's root objects
  simdjson::dom::array::iterator nextObject_;  // the next one to build, the `next_`th
  size_t next_ = 0;                            // the next root object to build
  size_t decodingFrom_ = 0;                    // the first media field not yet handed to the decoders
  mutable size_t readyFrom_ = 0;               // the first media field not yet seen decoded
  std::vector<Member> objectMembers_;
  std::vector<Member> componentMembers_;
  std::vector<size_t> memberIndex_;  // the entry index (within its layer) each member came from
  std::vector<Part> parts_;
  std::vector<std::string_view> slotTypes_;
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
  if (!readJsonFile(contentDir_ / doc->file, doc->file, doc->document, error)) return nullptr;
  // Reading touches nothing shared: the context only places and keeps the problems.
  ReadContext ctx(registry_, nullptr, false);
  ctx.place.file = doc->file;
  ctx.place.source = doc->document.text;
  const JsonValue root = doc->document.root();
  if (root.type() != Type::OBJECT) {
    ctx.fail("expected an object with \"name\" and \"objects\"");
  } else {
    for (const auto& [key, value] : objectOf(root))
      if (key != "name" && key != "objects") {
        auto inKey = ctx.at(key);
        ctx.fail("unknown key (a scene has \"name\" and \"objects\")");
      }
    const std::optional<JsonValue> name = findMember(root, "name");
    const std::optional<JsonValue> objects = findMember(root, "objects");
    if (!name) {
      ctx.fail("\"name\" is missing");
    } else if (name->type() != Type::STRING || stringOf(*name) != sceneName) {
      auto inName = ctx.at("name");
      ctx.fail("expected " + quote(sceneName) + ", the file's name, got " + simdjson::to_string(*name));
    }
    if (!objects) {
      ctx.fail("\"objects\" is missing");
    } else if (objects->type() != Type::ARRAY) {
      auto inObjects = ctx.at("objects");
      failExpected(ctx, "an array", *objects);
    } else {
      PrefabCollector collector(contentDir_, *doc, ctx);
      auto inObjects = ctx.at("objects");
      size_t i = 0;
      for (const JsonValue& object : arrayOf(*objects)) {
        auto inObject = ctx.at(i++);
        ctx.place.location.name(ownName(object));
        collector.object(object);
      }
    }
  }
  if (!ctx.failed()) return doc;
  error = ctx.report();
  return nullptr;
}

std::unique_ptr<SceneSource::Build> SceneLoader::startBuild(const Document& document, Scene& scene, Media media,
                                                            WorkerPool* decoders) {
  return std::make_unique<Builder>(registry_, resources_, static_cast<const ParsedScene&>(document), scene, media,
                                   decoders);
}

}  // namespace engine
