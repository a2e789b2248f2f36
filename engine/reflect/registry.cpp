#include "engine/reflect/registry.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <deque>

#include <nlohmann/json.hpp>

#include "engine/base/number_text.h"
#include "engine/engine.h"
#include "engine/reflect/json_file.h"

namespace engine {
namespace {

using json = nlohmann::json;

// is_transparent, together with std::equal_to<>, lets the maps be searched with a string_view
// without building a std::string for each lookup.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename V>
using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

template <typename V>
V findIn(const ByName<V>& map, std::string_view name) {
  auto it = map.find(name);
  // A miss gives V{}, which is a null pointer for the object and function pointers stored here, so
  // callers test the result instead of an iterator.
  return it == map.end() ? V{} : it->second;
}
template <typename V>
V findIn(const std::unordered_map<std::type_index, V>& map, std::type_index type) {
  auto it = map.find(type);
  return it == map.end() ? V{} : it->second;
}

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Bool:
      return "a boolean";
    case ArgKind::Int:
      return "an integer";
    case ArgKind::Float:
      return "a number";
    case ArgKind::Text:
      return "a text";
    case ArgKind::Object:
      return "an object";
  }
  return "";
}

ArgKind argKindOfValue(const CallArgument& arg) {
  switch (arg.index()) {
    case 1:
      return ArgKind::Bool;
    case 2:
      return ArgKind::Int;
    case 3:
      return ArgKind::Float;
    case 4:
      return ArgKind::Text;
    case 5:
      return ArgKind::Object;
    default:
      return ArgKind::None;
  }
}

bool parseInteger(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// The maps are kept out of the header; entries live in deques so their addresses stay fixed
// (callback lists and codecs point at them).
struct Registry::Lookup {
  std::deque<ComponentType> components;
  std::deque<RecordType> records;
  std::deque<EnumType> enums;
  ByName<const ComponentType*> componentsByName;
  std::unordered_map<std::type_index, const ComponentType*> componentsByClass;
  std::unordered_map<std::type_index, const RecordType*> recordsByClass;
  ByName<const RecordType*> dataAssetsByName;
  std::unordered_map<std::type_index, const EnumType*> enumsByClass;
  ByName<ObjectKeyReader> objectKeys;
  // Holds the same keys as objectKeys; objectKey() writes both, and objectKeys() relies on it when
  // it calls at().
  std::unordered_map<std::string, std::string> objectKeySchemas;
};

const Field* FieldTable::find(std::string_view name) const {
  // byName_ holds positions in fields_, sorted by field name: after adding "speed" and then
  // "color" it is {1, 0}. lower_bound gives the first name not less than the wanted one, so
  // equality still has to be checked.
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [this](uint32_t i, std::string_view n) { return fields_[i].name < n; });
  return it != byName_.end() && fields_[*it].name == name ? &fields_[*it] : nullptr;
}

void FieldTable::add(Field field) {
  assert(!find(field.name) && "field registered twice");
  assert(field.name != "type" && field.name != "enabled" && "\"type\" and \"enabled\" are reserved keys");
  fields_.push_back(std::move(field));
  // An index stays right when fields_ grows and moves its elements. A Field pointer from find()
  // does not, so it is good only until the next add().
  const auto index = static_cast<uint32_t>(fields_.size() - 1);
  auto at = std::lower_bound(byName_.begin(), byName_.end(), fields_.back().name,
                             [this](uint32_t i, const std::string& n) { return fields_[i].name < n; });
  byName_.insert(at, index);
}

void FieldTable::markLast(std::type_index attribute) {
  assert(!fields_.empty() && "a marker needs a field registered before it");
  fields_.back().attributes.push_back(attribute);
}

const Method* ComponentType::findMethod(std::string_view methodName) const {
  // The first of equal names wins. component() adds "enabled" before the builder adds anything, so
  // a later operation of that name is not reached.
  for (const Method& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

const std::string* EnumType::nameOf(int64_t value) const {
  // When two names share a value, the one listed first is written out, while valueOf accepts both.
  for (const auto& [n, v] : values)
    if (v == value) return &n;
  return nullptr;
}

std::optional<int64_t> EnumType::valueOf(std::string_view valueName) const {
  for (const auto& [n, v] : values)
    if (n == valueName) return v;
  return std::nullopt;
}

Registry::Registry() : lookup_(std::make_unique<Lookup>()) {}
Registry::~Registry() = default;

ComponentType& Registry::addComponent(std::string_view name, std::type_index type) {
  assert(!findComponent(name) && "component type registered twice");
  ComponentType& entry = lookup_->components.emplace_back();
  entry.name = std::string(name);
  entry.type = type;
  lookup_->componentsByName.emplace(entry.name, &entry);
  lookup_->componentsByClass.emplace(type, &entry);
  return entry;
}

RecordType& Registry::addRecord(std::string_view name, std::type_index type, bool dataAsset) {
  assert(!findRecord(type) && "record registered twice");
  RecordType& entry = lookup_->records.emplace_back();
  entry.name = std::string(name);
  entry.type = type;
  lookup_->recordsByClass.emplace(type, &entry);
  if (dataAsset) lookup_->dataAssetsByName.emplace(entry.name, &entry);
  return entry;
}

void Registry::addEnum(std::string_view name, std::type_index type,
                       std::vector<std::pair<std::string, int64_t>> values) {
  assert(!findEnum(type) && "enumeration registered twice");
  EnumType& entry = lookup_->enums.emplace_back();
  entry.name = std::string(name);
  entry.values = std::move(values);
  lookup_->enumsByClass.emplace(type, &entry);
}

void Registry::registerObjectOperations() {
  ComponentType& type = addComponent("GameObject", typeid(GameObject));
  // create, self, selfConst and findOn stay null because a GameObject is not a Component. Its
  // operations run on the object itself, which selfOn hands back.
  type.selfOn = [](GameObject& o) -> void* { return &o; };
  type.methods.push_back(detail::makeMethod<GameObject, &GameObject::setActive>(
      "SetActive", "shows (true) or hides (false) the object with everything below it"));
}

std::vector<const ComponentType*> Registry::componentTypes() const {
  std::vector<const ComponentType*> all;
  for (const ComponentType& t : lookup_->components) all.push_back(&t);
  return all;
}
std::vector<const RecordType*> Registry::recordTypes() const {
  std::vector<const RecordType*> all;
  for (const RecordType& t : lookup_->records) all.push_back(&t);
  return all;
}
bool Registry::isDataAsset(const RecordType& type) const { return findDataAsset(type.name) == &type; }
std::vector<const EnumType*> Registry::enumTypes() const {
  std::vector<const EnumType*> all;
  for (const EnumType& t : lookup_->enums) all.push_back(&t);
  return all;
}
std::vector<std::pair<std::string, std::string>> Registry::objectKeys() const {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const auto& entry : lookup_->objectKeys)
    keys.emplace_back(entry.first, lookup_->objectKeySchemas.at(entry.first));
  std::sort(keys.begin(), keys.end());
  return keys;
}

void Registry::objectKey(std::string_view key, ObjectKeyReader reader, std::string_view schema) {
  // Registering a key again replaces its reader and schema, unlike types, where a repeat is
  // asserted against.
  lookup_->objectKeys.insert_or_assign(std::string(key), reader);
  lookup_->objectKeySchemas.insert_or_assign(std::string(key), std::string(schema));
}

const ComponentType* Registry::findComponent(std::string_view name) const {
  return findIn(lookup_->componentsByName, name);
}
const ComponentType* Registry::typeOf(const Component& component) const { return componentOfClass(typeid(component)); }
const ComponentType* Registry::componentOfClass(std::type_index type) const {
  return findIn(lookup_->componentsByClass, type);
}
const EnumType* Registry::findEnum(std::type_index type) const { return findIn(lookup_->enumsByClass, type); }
const RecordType* Registry::findRecord(std::type_index type) const { return findIn(lookup_->recordsByClass, type); }
const RecordType* Registry::findDataAsset(std::string_view name) const {
  return findIn(lookup_->dataAssetsByName, name);
}
ObjectKeyReader Registry::findObjectKey(std::string_view key) const { return findIn(lookup_->objectKeys, key); }

json Registry::dump(const Component& component) const {
  const ComponentType* type = typeOf(component);
  json out = json::object();
  out["type"] = type ? json(type->name) : json(nullptr);
  out["enabled"] = component.enabled();
  if (!type) return out;
  // Field accessors cast from void* straight to the class, so they need the class's own pointer,
  // which can differ from the Component pointer under multiple inheritance.
  const void* self = type->selfConst(&component);
  for (const Field& f : type->fields.all()) out[f.name] = writeValue(*f.codec, f.accessConst(self), *this);
  return out;
}

bool Registry::getField(const Component& component, std::string_view field, json& out, std::string& error) const {
  const ComponentType* type = typeOf(component);
  if (!type) {
    error = "the component's class is not registered";
    return false;
  }
  // Handled apart from the table, where FieldTable::add reserves the name.
  if (field == "enabled") {
    out = component.enabled();
    return true;
  }
  const Field* f = type->fields.find(field);
  if (!f) {
    error = "unknown field " + quote(field) + " for " + type->name;
    return false;
  }
  out = writeValue(*f->codec, f->accessConst(type->selfConst(&component)), *this);
  return true;
}

bool Registry::setField(Component& component, std::string_view field, const json& value, std::string& error,
                        Resources* resources) const {
  const ComponentType* type = typeOf(component);
  if (!type) {
    error = "the component's class is not registered";
    return false;
  }
  // The value is read as a content file's would be, through the same parser and readers; text
  // that is not UTF-8 is replaced rather than thrown about.
  JsonDocument document;
  if (!parseJson(value.dump(-1, ' ', false, json::error_handler_t::replace), "", document, error)) {
    error = error.substr(2);
    return false;
  }
  ReadContext ctx(*this, resources, component.gameObject() != nullptr);
  bool ok = false;
  if (field == "enabled") {
    bool enabled = component.enabled();
    auto inField = ctx.at(field);
    ok = readValue(codecOf<bool>(), &enabled, document.root(), ctx);
    if (ok) component.setEnabled(enabled);
  } else {
    ok = readField(type->fields, type->name, type->self(&component), field, document.root(), ctx) &&
         (ctx.refs.empty() || ctx.resolveRefs(component.gameObject()->scene()));
    // Even a failed read may have written part of a value (a list's first elements).
    component.fieldsWritten();
  }
  if (!ok) error = ctx.report();
  return ok;
}

bool Registry::invoke(Component& component, std::string_view method, const CallArgument& arg,
                      std::string& error) const {
  const ComponentType* type = typeOf(component);
  const Method* m = type ? type->findMethod(method) : nullptr;
  if (!m) {
    error = "unknown operation " + quote(method) + (type ? " on " + type->name : std::string());
    return false;
  }
  const ArgKind given = argKindOfValue(arg);
  if (m->arg == ArgKind::Float && given == ArgKind::Int) {
    m->call(type->self(&component), CallArgument(static_cast<float>(std::get<int>(arg))));
    return true;
  }
  if (given != m->arg) {
    error = type->name + "." + m->name + " takes " + argKindName(m->arg) + ", not " + argKindName(given);
    return false;
  }
  m->call(type->self(&component), arg);
  return true;
}

bool Registry::call(GameObject& object, std::string_view component, std::string_view method,
                    std::optional<std::string_view> arg, std::string& error) const {
  const ComponentType* type = findComponent(component);
  if (!type) {
    error = "unknown component type " + quote(component);
    return false;
  }
  void* target = type->selfOn(object);
  if (!target) {
    error = "no " + type->name + " component on " + quote(objectPath(object));
    return false;
  }
  const Method* m = type->findMethod(method);
  if (!m) {
    error = "unknown operation " + quote(method) + " on " + type->name;
    return false;
  }
  CallArgument value;
  if (arg) {
    const std::string_view text = *arg;
    bool ok = true;
    switch (m->arg) {
      case ArgKind::None:
        ok = false;
        break;
      case ArgKind::Bool:
        ok = text == "true" || text == "false";
        value = text == "true";
        break;
      case ArgKind::Int: {
        int n = 0;
        ok = parseInteger(text, n);
        value = n;
        break;
      }
      case ArgKind::Float: {
        float n = 0;
        ok = parseNumber(text, n);
        value = n;
        break;
      }
      case ArgKind::Text:
        value = std::string(text);
        break;
      case ArgKind::Object: {
        GameObject* found = object.engine().findObject(text);
        ok = found != nullptr || text == "null";
        value = Ref<GameObject>(found);
        break;
      }
    }
    if (!ok) {
      error = m->arg == ArgKind::Object
                  ? "no object " + quote(text)
                  : type->name + "." + m->name + " takes " + argKindName(m->arg) + ", not " + quote(text);
      return false;
    }
  } else if (m->arg != ArgKind::None) {
    error = type->name + "." + m->name + " takes " + argKindName(m->arg);
    return false;
  }
  m->call(target, value);
  return true;
}

}  // namespace engine
