#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/data_asset.h"
#include "engine/assets/resource.h"
#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/json_value.h"

namespace engine {

class FieldTable;
class ReadContext;
struct ReadPlace;
class Registry;

/// How one C++ field type is read from and written to JSON: its kind plus the few type-specific
/// operations that kind needs. The reading and writing code (codec.cpp) is written once per
/// kind, not once per type, so field registration stays header-light and a new resource kind
/// (pictures, clips) needs no change here: only a loader in `Resources`.
struct Codec {
  enum class Kind {
    Bool,
    Int,
    Float,
    Text,
    Vec2,
    Vec3,
    Color,
    Enum,
    ObjectRef,
    ComponentRef,
    Resource,
    List,
    Record,
    Callbacks
  };

  Kind kind;
  /// Enum and Record: the C++ type to look up in the registry. ComponentRef: the referenced
  /// class. Resource: the key of the loader in `Resources`.
  std::type_index type = typeid(void);

  int64_t (*getEnum)(const void* slot) = nullptr;
  void (*setEnum)(void* slot, int64_t value) = nullptr;

  Component* (*getComponent)(const void* slot) = nullptr;
  /// False when the component is not of the field's class.
  bool (*setComponent)(void* slot, Component* component) = nullptr;
  /// The first component of the field's class on an object.
  Component* (*firstOn)(const GameObject& object) = nullptr;
  /// The field holds any component, so the file must say which type it means.
  bool needsComponentType = false;

  /// Resource: the field's own class (a data asset's concrete class, where `type` is the loader's).
  std::type_index resourceClass = typeid(void);
  const Resource* (*getResource)(const void* slot) = nullptr;
  /// False when the resource is not of the field's class.
  bool (*setResource)(void* slot, std::shared_ptr<Resource> resource) = nullptr;

  const Codec* element = nullptr;
  size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, size_t count) = nullptr;
  void* (*at)(void* list, size_t index) = nullptr;
  const void* (*atConst)(const void* list, size_t index) = nullptr;
};

/// The loader key of a resource class: every data asset shares the one JSON loader.
template <typename T>
std::type_index resourceKey() {
  if constexpr (std::is_base_of_v<DataAsset, T>)
    return typeid(DataAsset);
  else
    return typeid(T);
}

template <typename X>
const Codec& codecOf();

namespace detail {

template <typename X>
struct Shape {
  static constexpr bool list = false, ref = false, shared = false;
};
template <typename X>
struct Shape<std::vector<X>> {
  static constexpr bool list = true, ref = false, shared = false;
  using Element = X;
};
template <typename X>
struct Shape<Ref<X>> {
  static constexpr bool list = false, ref = true, shared = false;
  using Target = X;
};
template <typename X>
struct Shape<std::shared_ptr<X>> {
  static constexpr bool list = false, ref = false, shared = true;
  using Target = X;
};

template <typename X>
Codec makeCodec() {
  using K = Codec::Kind;
  Codec c{K::Bool};
  if constexpr (std::is_same_v<X, bool>) {
    c.kind = K::Bool;
  } else if constexpr (std::is_same_v<X, int>) {
    c.kind = K::Int;
  } else if constexpr (std::is_same_v<X, float>) {
    c.kind = K::Float;
  } else if constexpr (std::is_same_v<X, std::string>) {
    c.kind = K::Text;
  } else if constexpr (std::is_same_v<X, Vec2>) {
    c.kind = K::Vec2;
  } else if constexpr (std::is_same_v<X, Vec3>) {
    c.kind = K::Vec3;
  } else if constexpr (std::is_same_v<X, Color>) {
    c.kind = K::Color;
  } else if constexpr (std::is_same_v<X, CallbackList>) {
    c.kind = K::Callbacks;
  } else if constexpr (std::is_enum_v<X>) {
    c.kind = K::Enum;
    c.type = typeid(X);
    c.getEnum = [](const void* s) { return static_cast<int64_t>(*static_cast<const X*>(s)); };
    c.setEnum = [](void* s, int64_t v) { *static_cast<X*>(s) = static_cast<X>(v); };
  } else if constexpr (Shape<X>::ref) {
    using T = typename Shape<X>::Target;
    if constexpr (std::is_same_v<T, GameObject>) {
      c.kind = K::ObjectRef;
    } else {
      static_assert(std::is_base_of_v<Component, T>, "Ref fields name a GameObject or a component class");
      c.kind = K::ComponentRef;
      c.type = typeid(T);
      c.needsComponentType = std::is_same_v<T, Component>;
      c.getComponent = [](const void* s) -> Component* { return static_cast<const Ref<T>*>(s)->get(); };
      c.setComponent = [](void* s, Component* comp) {
        T* typed = comp ? comp->template as<T>() : nullptr;
        *static_cast<Ref<T>*>(s) = typed;
        return typed != nullptr;
      };
      c.firstOn = [](const GameObject& o) -> Component* { return o.getComponent<T>(); };
    }
  } else if constexpr (Shape<X>::shared) {
    using T = std::remove_const_t<typename Shape<X>::Target>;
    static_assert(std::is_base_of_v<Resource, T>, "shared_ptr fields hold resources");
    c.kind = K::Resource;
    c.type = resourceKey<T>();
    c.resourceClass = typeid(T);
    c.getResource = [](const void* s) -> const Resource* { return static_cast<const X*>(s)->get(); };
    c.setResource = [](void* s, std::shared_ptr<Resource> r) {
      std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(std::move(r));
      const bool ok = typed != nullptr;
      *static_cast<X*>(s) = std::move(typed);
      return ok;
    };
  } else if constexpr (Shape<X>::list) {
    using E = typename Shape<X>::Element;
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements; use std::vector<int>");
    c.kind = K::List;
    c.element = &codecOf<E>();
    c.size = [](const void* l) { return static_cast<const X*>(l)->size(); };
    c.resize = [](void* l, size_t n) {
      static_cast<X*>(l)->clear();
      static_cast<X*>(l)->resize(n);
    };
    c.at = [](void* l, size_t i) -> void* { return &(*static_cast<X*>(l))[i]; };
    c.atConst = [](const void* l, size_t i) -> const void* { return &(*static_cast<const X*>(l))[i]; };
  } else {
    static_assert(std::is_class_v<X> && std::is_default_constructible_v<X>,
                  "unsupported field type: use bool, int, float, std::string, Vec2, Vec3, Color, an enum, "
                  "Ref, a resource shared_ptr, std::vector, CallbackList or a registered record");
    c.kind = K::Record;
    c.type = typeid(X);
  }
  return c;
}

}  // namespace detail

/// The codec of field type X; one shared instance per type.
template <typename X>
const Codec& codecOf() {
  static const Codec codec = detail::makeCodec<X>();
  return codec;
}

/// Reads `value` into the field value at `slot`; false after `ctx.fail`, having read what it could
/// (every element of a list, every field of a record), so that all its problems are reported.
/// References are queued in `ctx.refs`, so nothing that holds `slot` may move until they are
/// resolved.
bool readValue(const Codec& codec, void* slot, const JsonValue& value, ReadContext& ctx);
/// The field value at `slot` as JSON (see `Registry::dump` for the forms).
nlohmann::json writeValue(const Codec& codec, const void* slot, const Registry& registry);
/// Reads one `key: value` member of a JSON object into the field of that name of `self`, an
/// instance of the class called `typeName`; an unknown key fails.
bool readField(const FieldTable& fields, std::string_view typeName, void* self, std::string_view key,
               const JsonValue& value, ReadContext& ctx);
/// Fails with "expected WHAT, got KIND", KIND being the kind of `got`; always false.
bool failExpected(ReadContext& ctx, std::string_view what, const JsonValue& got);
/// Sets a resource field to the resource at `path`. A missing or broken media resource logs one
/// line naming `where` and leaves the kind's stand-in; for any other kind the read fails (false,
/// after `ctx.fail` at `where`), as it does for a resource that is not of the field's class.
bool setResourceField(const Codec& codec, void* slot, std::string_view path, const ReadPlace& where, ReadContext& ctx);
/// Logs, the first time for its path, that the media resource a field at `where` names failed
/// to load for the reason `error`.
void reportMissingMedia(const Codec& codec, std::string_view path, const ReadPlace& where, const std::string& error,
                        ReadContext& ctx);
/// "Scene/Path/To/Object": how references are written out and what the runner's paths look like.
std::string objectPath(const GameObject& object);

}  // namespace engine
