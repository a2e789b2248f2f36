/*
 * Converts between JSON and C++ fields, driven by a `Codec` that tells each field's kind.
 * `readField` looks up the key and hands the field's address to `readValue`, which checks type and
 * range, stores the value or reports through the `ReadContext`, and comes back to itself for lists
 * and records. References are not resolved here but queued with the address of their slot, and
 * media may be queued too, so those slots must stay where they are until the queues are worked
 * off. `writeValue` goes the other way and writes objects as paths.
 */
#include "engine/reflect/codec.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/reflect/json_file.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using json = nlohmann::json;
using Kind = Codec::Kind;
using Type = simdjson::dom::element_type;

bool isNumber(const JsonValue& v) {
  const Type t = v.type();
  return t == Type::INT64 || t == Type::UINT64 || t == Type::DOUBLE;
}

// Any number as a double (integers are converted).
double numberOf(const JsonValue& v) { return v.get_double().value_unsafe(); }

// A number in a content file beyond this either way is refused: far past any position, size,
// speed or time a scene needs, it keeps what the engine computes from it finite.
constexpr double kMaxFieldNumber = 1e6;

bool outOfRange(const JsonValue& v) {
  if (!isNumber(v)) return false;
  const double d = numberOf(v);
  // Written as a negated range test so that a NaN, which fails both comparisons, counts as
  // outside.
  return !(d >= -kMaxFieldNumber && d <= kMaxFieldNumber);
}

// A number (or every number of an array) beyond kMaxFieldNumber fails the read.
bool checkRange(const JsonValue& v, ReadContext& ctx) {
  // Only numbers are looked at; a wrong type or count passes here and is left to the reader that
  // follows. As `readValue` checks the range before the shape, [2000000, 1, 1] for a Vec2 is
  // reported as out of range, not as too long.
  bool outside = outOfRange(v);
  if (v.type() == Type::ARRAY)
    for (const JsonValue& n : arrayOf(v)) outside = outside || outOfRange(n);
  return !outside || ctx.fail("the number is out of range (at most 1000000 either way)");
}

// An array of `min`..`max` numbers into out[0..]; the rest of out is left as it is.
bool readNumbers(const JsonValue& v, float* out, size_t min, size_t max) {
  // Numbers before a bad element have already been written when this fails, so callers hand in a
  // local array and copy it on success. `out` needs room for `max` floats.
  if (v.type() != Type::ARRAY) return false;
  const simdjson::dom::array numbers = arrayOf(v);
  const size_t count = numbers.size();
  if (count < min || count > max) return false;
  size_t i = 0;
  for (const JsonValue& n : numbers) {
    if (!isNumber(n)) return false;
    out[i++] = static_cast<float>(numberOf(n));
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes #RRGGBB and #RRGGBBAA in either letter case. "#FF8000" gives 1, 128/255 (about 0.502) and
// 0, and alpha stays 1. The length check keeps s[i + 1] inside the text, and `out` is written only
// when every digit is good.
bool parseHexColor(std::string_view s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
    const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Where references are allowed, this empties the field first and then queues the path instead of
// looking the object up. The field is therefore null for a JSON null, after a malformed reference,
// and until a queued one is resolved.
bool readRef(const Codec& codec, void* slot, const JsonValue& v, ReadContext& ctx) {
  const bool objectRef = codec.kind == Kind::ObjectRef;
  if (!ctx.allowRefs) return ctx.fail("object references are only allowed in scene files");
  if (objectRef)
    *static_cast<Ref<GameObject>*>(slot) = nullptr;
  else
    codec.setComponent(slot, nullptr);
  if (v.type() == Type::NULL_VALUE) return true;
  if (v.type() != Type::OBJECT) return failExpected(ctx, R"({"ref": "Path/To/Object"} or null)", v);
  std::optional<JsonValue> path;
  std::optional<JsonValue> component;
  // Every key is checked before anything is queued, so an unknown one leaves no pending reference
  // behind. A repeated key takes its last value.
  for (const auto& [key, member] : objectOf(v)) {
    if (key == "ref") {
      path = member;
    } else if (key == "component" && !objectRef) {
      component = member;
    } else {
      auto inKey = ctx.at(key);
      return ctx.fail(objectRef ? "unknown key in an object reference (it takes only \"ref\")"
                                : "unknown key in a component reference (it takes \"ref\" and \"component\")");
    }
  }
  if (!path) return ctx.fail(R"(expected {"ref": "Path/To/Object"}: "ref" is missing)");
  if (path->type() != Type::STRING) {
    auto inRef = ctx.at("ref");
    return failExpected(ctx, "an object path (a string)", *path);
  }
  const ComponentType* type = nullptr;
  if (component) {
    auto inComponent = ctx.at("component");
    if (component->type() != Type::STRING) return failExpected(ctx, "a component type name", *component);
    type = ctx.registry.findComponent(stringOf(*component));
    if (!type) return ctx.fail("unknown component type " + quote(stringOf(*component)));
  } else if (codec.needsComponentType) {
    return ctx.fail("\"component\" is required: the field can hold any component");
  }
  // The path is copied, so the JSON text need not live until the references are resolved; the slot
  // and the codec are kept by address and must.
  ctx.refs.push_back({objectRef ? PendingRef::Kind::Object : PendingRef::Kind::Component, slot, &codec, type,
                      std::string(stringOf(*path)), ctx.refBase, ctx.place});
  return true;
}

// The one place a resource path of a content file is read and its resource looked up.
bool readResource(const Codec& codec, void* slot, const JsonValue& v, ReadContext& ctx) {
  if (v.type() == Type::NULL_VALUE) {
    codec.setResource(slot, nullptr);
    return true;
  }
  if (v.type() != Type::STRING) return failExpected(ctx, "a resource path (a string) or null", v);
  if (!ctx.resources) return ctx.fail("resources cannot be loaded here");
  const std::string_view path = stringOf(v);
  // Only a resource whose failure merely leaves the field empty can wait; one that fails the scene
  // is looked up now, so that its error still fails this read.
  if (ctx.deferMedia && ctx.resources->onFailure(codec.type) == Resources::OnFailure::LogAndLeaveEmpty) {
    ctx.media.push_back({&codec, slot, std::string(path), ctx.place});
    return true;
  }
  return setResourceField(codec, slot, path, ctx.place, ctx);
}

}  // namespace

bool setResourceField(const Codec& codec, void* slot, std::string_view path, const ReadPlace& where, ReadContext& ctx) {
  std::string error;
  std::shared_ptr<Resource> found = ctx.resources->find(codec.type, path, error);
  if (!found) {
    if (ctx.resources->onFailure(codec.type) == Resources::OnFailure::FailTheScene) {
      // A data asset reports every problem of its own file, a line each.
      for (size_t start = 0; start <= error.size();) {
        // The loop runs while `start` is at most the size, so even an empty error gives one
        // failure. With "a\nb" it reports "a" from 0 to 1 and "b" from 2 to 3, then stops at 4.
        const size_t end = std::min(error.find('\n', start), error.size());
        ctx.failAt(where, std::string_view(error).substr(start, end - start));
        start = end + 1;
      }
      return false;
    }
    reportMissingMedia(codec, path, where, error, ctx);
    codec.setResource(slot, ctx.resources->standIn(codec.type));
    return true;
  }
  if (!codec.setResource(slot, std::move(found)))
    return ctx.failAt(where, "resource " + quote(path) + " is not of the kind this field holds");
  return true;
}

// Does nothing unless `firstReport` accepts this type and path, which keeps a picture used by many
// fields from filling the log.
void reportMissingMedia(const Codec& codec, std::string_view path, const ReadPlace& where, const std::string& error,
                        ReadContext& ctx) {
  if (!ctx.resources->firstReport(codec.type, path)) return;
  const bool standIn = ctx.resources->standIn(codec.type) != nullptr;
  log::error(where.text() + ": " + error + (standIn ? "; it draws as nothing" : "; the field stays empty"));
}

namespace {

// Reads the argument by the type the method declares, so the method must be known first. Leaving
// "arg" out is not the same as giving null: null is refused for every kind but Object, where it
// means no object.
bool readArgument(const Method& method, const std::optional<JsonValue>& v, CallArgument& arg, ReadContext& ctx) {
  if (!v) {
    // A call without "arg" passes the parameter type's default, as an unset binding does.
    switch (method.arg) {
      case ArgKind::None:
        arg = std::monostate{};
        break;
      case ArgKind::Bool:
        arg = false;
        break;
      case ArgKind::Int:
        arg = 0;
        break;
      case ArgKind::Float:
        arg = 0.0f;
        break;
      case ArgKind::Text:
        arg = std::string();
        break;
      case ArgKind::Object:
        arg = Ref<GameObject>();
        break;
    }
    return true;
  }
  auto inArg = ctx.at("arg");
  switch (method.arg) {
    case ArgKind::None:
      return ctx.fail("operation " + quote(method.name) + " takes no argument");
    case ArgKind::Bool:
      if (v->type() != Type::BOOL) return failExpected(ctx, "a boolean", *v);
      arg = v->get_bool().value_unsafe();
      return true;
    case ArgKind::Int: {
      int value = 0;
      if (!readValue(codecOf<int>(), &value, *v, ctx)) return false;
      arg = value;
      return true;
    }
    case ArgKind::Float:
      if (!isNumber(*v)) return failExpected(ctx, "a number", *v);
      if (!checkRange(*v, ctx)) return false;
      arg = static_cast<float>(numberOf(*v));
      return true;
    case ArgKind::Text:
      if (v->type() != Type::STRING) return failExpected(ctx, "a string", *v);
      arg = std::string(stringOf(*v));
      return true;
    case ArgKind::Object:
      // The variant must hold the reference before `readRef` gets its address, and `arg` may not
      // change to another type while that address is queued.
      arg = Ref<GameObject>();
      return readRef(codecOf<Ref<GameObject>>(), &std::get<Ref<GameObject>>(arg), *v, ctx);
  }
  return false;
}

// Reads the parts in the order they depend on each other, whatever their order in the JSON: the
// component type gives the method, and the method gives the argument's type. The call's own target
// is queued last, once the rest is good.
bool readCall(const JsonValue& v, CallbackList::Call& call, ReadContext& ctx) {
  if (v.type() != Type::OBJECT) return failExpected(ctx, R"(a call {"target", "component", "method", "arg"})", v);
  std::optional<JsonValue> target, component, method, arg;
  for (const auto& [key, member] : objectOf(v)) {
    if (key == "target")
      target = member;
    else if (key == "component")
      component = member;
    else if (key == "method")
      method = member;
    else if (key == "arg")
      arg = member;
    else {
      auto inKey = ctx.at(key);
      return ctx.fail("unknown key in a call (it takes target, component, method, arg)");
    }
  }
  if (!target || !component || !method) return ctx.fail("a call needs \"target\", \"component\" and \"method\"");
  {
    auto inComponent = ctx.at("component");
    if (component->type() != Type::STRING) return failExpected(ctx, "a component type name", *component);
    call.component = ctx.registry.findComponent(stringOf(*component));
    if (!call.component) return ctx.fail("unknown component type " + quote(stringOf(*component)));
  }
  {
    auto inMethod = ctx.at("method");
    if (method->type() != Type::STRING) return failExpected(ctx, "an operation name", *method);
    call.method = call.component->findMethod(stringOf(*method));
    if (!call.method) return ctx.fail("unknown operation " + quote(stringOf(*method)) + " on " + call.component->name);
  }
  if (!readArgument(*call.method, arg, call.arg, ctx)) return false;
  auto inTarget = ctx.at("target");
  if (!ctx.allowRefs) return ctx.fail("call targets are only allowed in scene files");
  if (target->type() != Type::STRING) return failExpected(ctx, "an object path (a string)", *target);
  ctx.refs.push_back({PendingRef::Kind::CallTarget, &call.target, nullptr, call.component,
                      std::string(stringOf(*target)), ctx.refBase, ctx.place});
  return true;
}

bool readCallbacks(void* slot, const JsonValue& v, ReadContext& ctx) {
  if (v.type() != Type::ARRAY) return failExpected(ctx, "an array of calls", v);
  const simdjson::dom::array list = arrayOf(v);
  // Marks the queue's length before this list, so that a failure takes back just the entries added
  // since, including the object arguments of good calls.
  const size_t queued = ctx.refs.size();
  // Sized once up front: growing the vector later could move the calls away from addresses already
  // queued.
  std::vector<CallbackList::Call> calls(list.size());
  bool ok = true;
  size_t i = 0;
  for (const JsonValue& call : list) {
    auto inCall = ctx.at(i);
    // `readCall` stands before `&& ok` so that it runs even after a failure and each bad call is
    // reported in one go.
    ok = readCall(call, calls[i++], ctx) && ok;
  }
  if (!ok) {
    // A list with a bad call is not set, and dies here: none of its targets may stay queued.
    ctx.refs.erase(ctx.refs.begin() + static_cast<std::ptrdiff_t>(queued), ctx.refs.end());
    return false;
  }
  // The queued targets point into `calls`; moving the vector keeps its elements in place.
  static_cast<CallbackList*>(slot)->setCalls(std::move(calls));
  return true;
}

// Reads the keys that are present; fields the JSON leaves out keep their value. A bad member does
// not stop the rest, so after a failure the record may be partly filled.
bool readRecord(const Codec& codec, void* slot, const JsonValue& v, ReadContext& ctx) {
  const RecordType* type = ctx.registry.findRecord(codec.type);
  if (!type) return ctx.fail(std::string("record type ") + codec.type.name() + " is not registered");
  if (v.type() != Type::OBJECT) return failExpected(ctx, "an object (" + type->name + ")", v);
  bool ok = true;
  for (const auto& [key, member] : objectOf(v)) ok = readField(type->fields, type->name, slot, key, member, ctx) && ok;
  return ok;
}

// The JSON holds the name, not the number. An unregistered enumeration or an unknown name leaves
// the field unchanged.
bool readEnum(const Codec& codec, void* slot, const JsonValue& v, ReadContext& ctx) {
  const EnumType* type = ctx.registry.findEnum(codec.type);
  if (!type) return ctx.fail(std::string("enumeration ") + codec.type.name() + " is not registered");
  if (v.type() != Type::STRING) return failExpected(ctx, "a name of " + type->name, v);
  const std::string_view name = stringOf(v);
  std::optional<int64_t> value = type->valueOf(name);
  if (!value) return ctx.fail("unknown enum name " + quote(name) + " for " + type->name);
  codec.setEnum(slot, *value);
  return true;
}

json writeObjectRef(const GameObject* object) { return object ? json(objectPath(*object)) : json(nullptr); }

// The case numbers are positions in the CallArgument variant and must follow its order, as
// std::get throws on a mismatch. Position 0, no argument, gives null.
json writeArgument(const CallArgument& arg) {
  switch (arg.index()) {
    case 1:
      return std::get<bool>(arg);
    case 2:
      return std::get<int>(arg);
    case 3:
      return std::get<float>(arg);
    case 4:
      return std::get<std::string>(arg);
    case 5:
      return writeObjectRef(std::get<Ref<GameObject>>(arg).get());
    default:
      return nullptr;
  }
}

}  // namespace

// Stores `v` in the field at `slot`, which must really be of the type `codec.kind` stands for, as
// the casts are unchecked. After a failure plain values are left as they were, while lists and
// records may be partly changed.
bool readValue(const Codec& codec, void* slot, const JsonValue& v, ReadContext& ctx) {
  switch (codec.kind) {
    case Kind::Bool:
      if (v.type() != Type::BOOL) return failExpected(ctx, "a boolean", v);
      *static_cast<bool*>(slot) = v.get_bool().value_unsafe();
      return true;
    case Kind::Int: {
      // simdjson uses UINT64 only for integers too large for int64, so they cannot fit an int
      // either.
      if (v.type() == Type::UINT64) return ctx.fail("the integer is out of range");
      if (v.type() != Type::INT64) return failExpected(ctx, "an integer", v);
      const int64_t n = v.get_int64().value_unsafe();
      if (n < INT_MIN || n > INT_MAX) return ctx.fail("the integer is out of range");
      *static_cast<int*>(slot) = static_cast<int>(n);
      return true;
    }
    case Kind::Float:
      if (!isNumber(v)) return failExpected(ctx, "a number", v);
      if (!checkRange(v, ctx)) return false;
      *static_cast<float*>(slot) = static_cast<float>(numberOf(v));
      return true;
    case Kind::Text:
      if (v.type() != Type::STRING) return failExpected(ctx, "a string", v);
      *static_cast<std::string*>(slot) = stringOf(v);
      return true;
    case Kind::Vec2: {
      float n[2];
      if (!checkRange(v, ctx)) return false;
      if (!readNumbers(v, n, 2, 2)) return failExpected(ctx, "an array of 2 numbers", v);
      *static_cast<Vec2*>(slot) = {n[0], n[1]};
      return true;
    }
    case Kind::Vec3: {
      float n[3] = {0, 0, 0};
      if (!checkRange(v, ctx)) return false;
      // With two numbers z keeps the 0 set above: [3, 4] becomes (3, 4, 0).
      if (!readNumbers(v, n, 2, 3)) return failExpected(ctx, "an array of 2 or 3 numbers", v);
      *static_cast<Vec3*>(slot) = {n[0], n[1], n[2]};
      return true;
    }
    case Kind::Color: {
      float n[4] = {1, 1, 1, 1};
      Color& color = *static_cast<Color*>(slot);
      // A string that is no hex colour falls through and ends in the message that lists the
      // accepted forms. Numbers are not held to 0..1 here: [2, 0, 0] is stored with red 2 and
      // alpha 1.
      if (v.type() == Type::STRING && parseHexColor(stringOf(v), color)) return true;
      if (!checkRange(v, ctx)) return false;
      if (!readNumbers(v, n, 3, 4))
        return failExpected(ctx, R"(a colour: [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA")", v);
      color = {n[0], n[1], n[2], n[3]};
      return true;
    }
    case Kind::Enum:
      return readEnum(codec, slot, v, ctx);
    case Kind::ObjectRef:
    case Kind::ComponentRef:
      return readRef(codec, slot, v, ctx);
    case Kind::Resource:
      return readResource(codec, slot, v, ctx);
    case Kind::List: {
      if (v.type() != Type::ARRAY) return failExpected(ctx, "an array", v);
      const simdjson::dom::array elements = arrayOf(v);
      // Sized before reading, because elements may queue their own addresses and growing the list
      // afterwards could move them.
      codec.resize(slot, elements.size());
      bool ok = true;
      size_t i = 0;
      for (const JsonValue& element : elements) {
        auto inElement = ctx.at(i);
        ok = readValue(*codec.element, codec.at(slot, i++), element, ctx) && ok;
      }
      return ok;
    }
    case Kind::Record:
      return readRecord(codec, slot, v, ctx);
    case Kind::Callbacks:
      return readCallbacks(slot, v, ctx);
  }
  return false;
}

// Turns the key into the field's codec and its address within `self`, which must be an object of
// the type `fields` describes. An unknown key is an error, so a misspelt name does not pass
// unnoticed.
bool readField(const FieldTable& fields, std::string_view typeName, void* self, std::string_view key,
               const JsonValue& value, ReadContext& ctx) {
  auto inKey = ctx.at(key);
  const Field* field = fields.find(key);
  if (!field) return ctx.fail("unknown field " + quote(key) + " for " + std::string(typeName));
  return readValue(*field->codec, field->access(self), value, ctx);
}

bool failExpected(ReadContext& ctx, std::string_view what, const JsonValue& got) {
  return ctx.fail("expected " + std::string(what) + ", got " + jsonTypeName(got));
}

// Builds the JSON for a field by the same kinds as `readValue`, but is no exact inverse: a
// reference comes out as a bare path string, where reading takes an object with "ref", and a
// component reference gives only the path of its object.
json writeValue(const Codec& codec, const void* slot, const Registry& registry) {
  switch (codec.kind) {
    case Kind::Bool:
      return *static_cast<const bool*>(slot);
    case Kind::Int:
      return *static_cast<const int*>(slot);
    case Kind::Float:
      return *static_cast<const float*>(slot);
    case Kind::Text:
      return *static_cast<const std::string*>(slot);
    case Kind::Vec2: {
      const Vec2& v = *static_cast<const Vec2*>(slot);
      return json::array({v.x, v.y});
    }
    case Kind::Vec3: {
      const Vec3& v = *static_cast<const Vec3*>(slot);
      return json::array({v.x, v.y, v.z});
    }
    case Kind::Color: {
      const Color& c = *static_cast<const Color*>(slot);
      return json::array({c.r, c.g, c.b, c.a});
    }
    case Kind::Enum: {
      const int64_t value = codec.getEnum(slot);
      const EnumType* type = registry.findEnum(codec.type);
      const std::string* name = type ? type->nameOf(value) : nullptr;
      // A value without a name, or of an unregistered enumeration, is written as its number.
      return name ? json(*name) : json(value);
    }
    case Kind::ObjectRef:
      return writeObjectRef(static_cast<const Ref<GameObject>*>(slot)->get());
    case Kind::ComponentRef: {
      const Component* c = codec.getComponent(slot);
      return writeObjectRef(c ? c->gameObject() : nullptr);
    }
    case Kind::Resource: {
      const Resource* r = codec.getResource(slot);
      return r ? json(r->resourcePath()) : json(nullptr);
    }
    case Kind::List: {
      json out = json::array();
      const size_t n = codec.size(slot);
      for (size_t i = 0; i < n; ++i) out.push_back(writeValue(*codec.element, codec.atConst(slot, i), registry));
      return out;
    }
    case Kind::Record: {
      const RecordType* type = registry.findRecord(codec.type);
      json out = json::object();
      if (type)
        for (const Field& f : type->fields.all()) out[f.name] = writeValue(*f.codec, f.accessConst(slot), registry);
      return out;
    }
    case Kind::Callbacks: {
      json out = json::array();
      for (const CallbackList::Call& call : static_cast<const CallbackList*>(slot)->calls())
        out.push_back({{"target", writeObjectRef(call.target.get())},
                       {"component", call.component->name},
                       {"method", call.method->name},
                       {"arg", writeArgument(call.arg)}});
      return out;
    }
  }
  return nullptr;
}

// Walks up the parents, putting each name in front, and ends with the scene's name: Handle under
// Door in the scene Main gives "Main/Door/Handle".
std::string objectPath(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return object.scene().name() + "/" + path;
}

}  // namespace engine
