/*
 * Turns codecs and C++ types into the short names shown to content authors, and field values into
 * clean JSON defaults. A field's name comes from a switch on its codec's kind, which asks the
 * registry for registered names and recurses into list elements. Where a component class isn't
 * registered, the demangled C++ name stands in.
 */
#include "engine/reflect/type_names.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/base/number_text.h"

namespace engine {
namespace {

std::string demangled(std::type_index type) {
  int status = 0;
  // `__cxa_demangle` returns a malloc'd buffer that the caller owns, hence `std::free` as the
  // deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void shortenFloats(nlohmann::json& value) {
  if (value.is_number_float()) {
    char text[32];
    // Narrowing to float first makes `to_chars` pick the fewest digits that identify the float:
    // 0.10000000149011612 becomes "0.1", which is read back as the double 0.1.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value.get<double>())).ptr;
    double shortest = 0;
    parseNumber(std::string_view(text, static_cast<size_t>(end - text)), shortest);
    value = shortest;
  } else if (value.is_structured()) {
    // Iterating an object visits its values, so floats nested in records and lists are shortened
    // too; integers stay untouched.
    for (nlohmann::json& element : value) shortenFloats(element);
  }
}

}  // namespace

nlohmann::json fieldDefault(const Field& field, const void* instance, const Registry& registry) {
  nlohmann::json value = writeValue(*field.codec, field.accessConst(instance), registry);
  shortenFloats(value);
  return value;
}

// A name that fails to demangle stays mangled, so its class counts as not the engine's.
bool isEngineClass(std::type_index type) { return demangled(type).starts_with("engine::"); }

std::string resourceKindName(std::type_index resourceClass, const Registry& registry) {
  // A registered record's name wins over the fixed names below.
  if (const RecordType* asset = registry.findRecord(resourceClass)) return asset->name;
  std::string name = demangled(resourceClass);
  // Drops the namespaces: "engine::Sprite" becomes "Sprite", then "picture".
  if (const size_t colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
  if (name == "Sprite") return "picture";
  if (name == "AudioClip") return "sound";
  if (name == "Font") return "font";
  if (name == "TextAsset") return "text asset";
  if (name == "VideoClip") return "video";
  return name;
}

std::string fieldTypeName(const Codec& codec, const Registry& registry) {
  using Kind = Codec::Kind;
  switch (codec.kind) {
    case Kind::Bool:
      return "bool";
    case Kind::Int:
      return "int";
    case Kind::Float:
      return "float";
    case Kind::Text:
      return "text";
    case Kind::Vec2:
      return "Vec2";
    case Kind::Vec3:
      return "Vec3";
    case Kind::Color:
      return "Color";
    case Kind::Enum: {
      const EnumType* e = registry.findEnum(codec.type);
      return e ? e->name : "enumeration";
    }
    case Kind::ObjectRef:
      return "object";
    case Kind::ComponentRef: {
      if (codec.needsComponentType) return "ref to any component";
      const ComponentType* c = registry.componentOfClass(codec.type);
      return "ref to " + (c ? c->name : demangled(codec.type));
    }
    case Kind::Resource:
      return resourceKindName(codec.resourceClass, registry);
    case Kind::List:
      // Nested lists read outside in, such as "list of list of int"; a list codec must have an
      // element.
      return "list of " + fieldTypeName(*codec.element, registry);
    case Kind::Record: {
      const RecordType* r = registry.findRecord(codec.type);
      return r ? r->name : "record";
    }
    case Kind::Callbacks:
      return "callback list";
  }
  return "";
}

}  // namespace engine
