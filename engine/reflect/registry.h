#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/data_asset.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/read_context.h"

namespace engine {

/// A registered field: its name, how its value is read and written, and where it lives in an
/// instance of its class.
struct Field {
  std::string name;
  const Codec* codec;
  void* (*access)(void* self);
  const void* (*accessConst)(const void* self);
  /// What the field means, in one line, for the generated reference (may be empty).
  std::string doc;
  /// Marker types attached in registration (the game's scene-name marker), for tools that read
  /// the registry, such as the content checker.
  std::vector<std::type_index> attributes;

  /// True when marker `A` is attached to the field.
  template <typename A>
  bool has() const {
    for (const std::type_index& a : attributes)
      if (a == typeid(A)) return true;
    return false;
  }
};

/// The fields of a registered class in registration order, with lookup by name through a
/// sorted index (no allocation per lookup).
class FieldTable {
 public:
  /// Every field, in registration order (the order dumps list them).
  const std::vector<Field>& all() const { return fields_; }
  /// The field with that name, or null.
  const Field* find(std::string_view name) const;
  /// Adds a field; names are unique and "type" and "enabled" are reserved.
  void add(Field field);
  /// Attaches a marker type to the field added last.
  void markLast(std::type_index attribute);

 private:
  std::vector<Field> fields_;
  std::vector<uint32_t> byName_;
};

/// A bindable operation: a member function with no argument or one of an `ArgKind`.
struct Method {
  std::string name;
  ArgKind arg;
  /// Calls it on `self` (the class's own pointer, from `ComponentType::self`); `arg` must hold
  /// the alternative of `arg`'s kind.
  void (*call)(void* self, const CallArgument& arg);
  /// What the operation does, in one line, for the generated reference (may be empty).
  std::string doc;
};

/// A registered component class.
struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  FieldTable fields;
  std::vector<Method> methods;
  /// A new default instance; null for an abstract class.
  std::unique_ptr<Component> (*create)() = nullptr;
  /// The class's own pointer of a component that is of this class.
  void* (*self)(Component* component) = nullptr;
  const void* (*selfConst)(const Component* component) = nullptr;
  /// The first live component on the object that is of this class (or derives from it).
  Component* (*findOn)(const GameObject& object) = nullptr;
  /// What the type's operations run on, on `object`: the class's own pointer of `findOn`'s
  /// component, or the object itself for the "GameObject" type; null when there is none.
  void* (*selfOn)(GameObject& object) = nullptr;

  /// The operation with that name, or null.
  const Method* findMethod(std::string_view name) const;
};

/// A registered plain struct (a field value or list element) or data asset class.
struct RecordType {
  std::string name;
  std::type_index type = typeid(void);
  FieldTable fields;
  /// Data assets only: a new default instance.
  std::unique_ptr<DataAsset> (*create)() = nullptr;
  /// A default instance of any record, to read its field defaults from (the reference, schema).
  std::shared_ptr<const void> (*makeDefault)() = nullptr;
};

/// A registered enumeration, written in files by name.
struct EnumType {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> values;

  /// The name of a value, or null for a value without one.
  const std::string* nameOf(int64_t value) const;
  /// The value with that name, if any.
  std::optional<int64_t> valueOf(std::string_view name) const;
};

/// Reads an extra object key of scene files (such as the user-interface layer's "rect") into a
/// just-created object; false after `ctx.fail`.
using ObjectKeyReader = bool (*)(GameObject& object, const JsonValue& value, ReadContext& ctx);

namespace detail {

template <typename M>
struct MemberTraits;
template <typename X, typename B>
struct MemberTraits<X B::*> {
  using Value = X;
  using Class = B;
};

template <typename F>
struct MethodTraits;
template <typename B>
struct MethodTraits<void (B::*)()> {
  using Class = B;
  using Param = void;
};
template <typename B>
struct MethodTraits<void (B::*)() noexcept> : MethodTraits<void (B::*)()> {};
template <typename B, typename P>
struct MethodTraits<void (B::*)(P)> {
  using Class = B;
  using Param = std::remove_cvref_t<P>;
};
template <typename B, typename P>
struct MethodTraits<void (B::*)(P) noexcept> : MethodTraits<void (B::*)(P)> {};

template <typename P>
constexpr ArgKind argKindOf() {
  if constexpr (std::is_void_v<P>)
    return ArgKind::None;
  else if constexpr (std::is_same_v<P, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_same_v<P, int>)
    return ArgKind::Int;
  else if constexpr (std::is_same_v<P, float>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<P, std::string>)
    return ArgKind::Text;
  else {
    static_assert(std::is_same_v<P, Ref<GameObject>>,
                  "a bindable operation takes nothing, bool, int, float, std::string or Ref<GameObject>");
    return ArgKind::Object;
  }
}

template <typename T, auto Member>
Field makeField(std::string_view name, std::string_view doc) {
  using Traits = MemberTraits<decltype(Member)>;
  static_assert(std::is_base_of_v<typename Traits::Class, T>, "the field belongs to another class");
  return Field{std::string(name),
               &codecOf<typename Traits::Value>(),
               [](void* self) -> void* { return &(static_cast<T*>(self)->*Member); },
               [](const void* self) -> const void* { return &(static_cast<const T*>(self)->*Member); },
               std::string(doc),
               {}};
}

template <typename T, auto M>
Method makeMethod(std::string_view name, std::string_view doc) {
  using Traits = MethodTraits<decltype(M)>;
  using P = typename Traits::Param;
  static_assert(std::is_base_of_v<typename Traits::Class, T>, "the operation belongs to another class");
  return Method{std::string(name), argKindOf<P>(),
                [](void* self, const CallArgument& arg) {
                  T* t = static_cast<T*>(self);
                  if constexpr (std::is_void_v<P>) {
                    (t->*M)();
                  } else if (const P* value = std::get_if<P>(&arg)) {
                    (t->*M)(*value);
                  }
                },
                std::string(doc)};
}

}  // namespace detail

/// Adds fields and operations to a registered component class.
template <typename T>
class ComponentBuilder {
 public:
  explicit ComponentBuilder(ComponentType& type) : type_(type) {}

  /// Registers member `Member` (of T or a base of T) as a field named `name` in scene files;
  /// `doc` says in one line what it means (the generated reference shows it).
  template <auto Member>
  ComponentBuilder& field(std::string_view name, std::string_view doc = {}) {
    type_.fields.add(detail::makeField<T, Member>(name, doc));
    return *this;
  }

  /// Attaches marker `A` to the field registered last: `.field<&Teleport::sceneToGO>("sceneToGO")
  /// .attribute<SceneNameAttribute>()`.
  template <typename A>
  ComponentBuilder& attribute() {
    type_.fields.markLast(typeid(A));
    return *this;
  }

  /// Registers member function `M` as an operation that callback lists and `call` can bind.
  template <auto M>
  ComponentBuilder& method(std::string_view name, std::string_view doc = {}) {
    type_.methods.push_back(detail::makeMethod<T, M>(name, doc));
    return *this;
  }

 private:
  ComponentType& type_;
};

/// Adds fields to a registered record or data asset class.
template <typename S>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordType& type) : type_(type) {}

  /// Registers member `Member` (of S or a base of S) as a field named `name`; `doc` as for
  /// components.
  template <auto Member>
  RecordBuilder& field(std::string_view name, std::string_view doc = {}) {
    type_.fields.add(detail::makeField<S, Member>(name, doc));
    return *this;
  }

  /// Attaches marker `A` to the field registered last, as for components.
  template <typename A>
  RecordBuilder& attribute() {
    type_.fields.markLast(typeid(A));
    return *this;
  }

 private:
  RecordType& type_;
};

/// The names the content uses for the program's classes: component types with their fields and
/// bindable operations, enumerations, records and data assets. Each class registers itself in
/// one short function beside it, and the application calls those functions from one list:
///
///     void registerDoor(Registry& reg) {
///       reg.component<Door>("Door").field<&Door::openSprite>("openSprite").method<&Door::Open>("Open");
///     }
class Registry {
 public:
  Registry();
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  /// Registers component class T (default-constructible unless abstract) under `name`.
  template <typename T>
  ComponentBuilder<T> component(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>, "a component class derives engine::Component");
    ComponentType& type = addComponent(name, typeid(T));
    classIdOf<T>();  // registered types take the first, smallest class ids
    if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::unique_ptr<Component>(new T()); };
    type.self = [](Component* c) -> void* { return static_cast<T*>(c); };
    type.selfConst = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
    type.findOn = [](const GameObject& o) -> Component* { return o.getComponent<T>(); };
    type.selfOn = [](GameObject& o) -> void* { return o.getComponent<T>(); };
    // Every component can be switched on and off from a callback list, as its "enabled" key
    // does in a scene file.
    type.methods.push_back(Method{"enabled", ArgKind::Bool,
                                  [](void* self, const CallArgument& arg) {
                                    if (const bool* on = std::get_if<bool>(&arg))
                                      static_cast<T*>(self)->setEnabled(*on);
                                  },
                                  "switches the component on (true) or off (false)"});
    return ComponentBuilder<T>(type);
  }

  /// Registers the type "GameObject": the operations every object has (`SetActive`), which
  /// callback lists and the runner's `call` name like a component type's. It is never placed.
  void registerObjectOperations();

  /// Registers enumeration E under `name`, with the name of each value.
  template <typename E>
  void enumeration(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> values) {
    static_assert(std::is_enum_v<E>);
    std::vector<std::pair<std::string, int64_t>> named;
    for (const auto& [n, v] : values) named.emplace_back(std::string(n), static_cast<int64_t>(v));
    addEnum(name, typeid(E), std::move(named));
  }
  /// Registers enumeration E whose values run from 0 with these names, in value order.
  template <typename E, size_t N>
  void enumeration(std::string_view name, const std::array<std::string_view, N>& namesByValue) {
    static_assert(std::is_enum_v<E>);
    std::vector<std::pair<std::string, int64_t>> named;
    for (size_t i = 0; i < N; ++i) named.emplace_back(std::string(namesByValue[i]), static_cast<int64_t>(i));
    addEnum(name, typeid(E), std::move(named));
  }

  /// Registers plain struct S (used as a field value or list element) under `name`.
  template <typename S>
  RecordBuilder<S> record(std::string_view name) {
    static_assert(std::is_default_constructible_v<S>);
    RecordType& type = addRecord(name, typeid(S), false);
    type.makeDefault = [] { return std::shared_ptr<const void>(std::make_shared<const S>()); };
    return RecordBuilder<S>(type);
  }

  /// Registers data asset class A; files of this type say `"type": name`.
  template <typename A>
  RecordBuilder<A> dataAsset(std::string_view name) {
    static_assert(std::is_base_of_v<DataAsset, A> && std::is_default_constructible_v<A>);
    RecordType& type = addRecord(name, typeid(A), true);
    type.create = [] { return std::unique_ptr<DataAsset>(new A()); };
    type.makeDefault = [] { return std::shared_ptr<const void>(std::make_shared<const A>()); };
    return RecordBuilder<A>(type);
  }

  /// Accepts `key` on objects in scene files, read by `reader` (how the user-interface layer adds
  /// "rect"). Until a layer registers a key, the loader rejects it like any unknown key.
  /// `schema` is the JSON Schema of the key's value, as JSON text, for the generated schema.
  void objectKey(std::string_view key, ObjectKeyReader reader, std::string_view schema = {});

  // Lookup -------------------------------------------------------------------------------------

  /// The component type with that name, or null.
  const ComponentType* findComponent(std::string_view name) const;
  /// The registered type of a component's own class, or null when its class is not registered.
  const ComponentType* typeOf(const Component& component) const;
  /// The registered component type of a C++ class, or null.
  const ComponentType* componentOfClass(std::type_index type) const;
  /// The enumeration registered for a C++ enum, or null.
  const EnumType* findEnum(std::type_index type) const;
  /// The record or data asset registered for a C++ class, or null.
  const RecordType* findRecord(std::type_index type) const;
  /// The data asset type with that name, or null.
  const RecordType* findDataAsset(std::string_view name) const;
  /// The reader of an extra object key, or null.
  ObjectKeyReader findObjectKey(std::string_view key) const;

  // Listing (for the generated reference and schema; not for per-frame use) -------------------

  /// Every component type, in registration order.
  std::vector<const ComponentType*> componentTypes() const;
  /// Every record and data asset type, in registration order.
  std::vector<const RecordType*> recordTypes() const;
  /// Whether a record type is a data asset (files of it say `"type": name`).
  bool isDataAsset(const RecordType& type) const;
  /// Every enumeration, in registration order.
  std::vector<const EnumType*> enumTypes() const;
  /// The extra object keys ("rect") with the JSON Schema text of each value, sorted by key.
  std::vector<std::pair<std::string, std::string>> objectKeys() const;

  // Fields and operations of live components ---------------------------------------------------

  /// Every field of the component as JSON: `{"type": T, "enabled": b, field: value, ...}`.
  /// Enums by name, vectors and colours as arrays, references as the object's path
  /// ("Scene/Room/Door") or null, resources as their path or null, lists as arrays, callback
  /// lists as arrays of {target, component, method, arg}.
  nlohmann::json dump(const Component& component) const;
  /// Reads one field ("enabled" included) as JSON; false (error set) for an unknown field.
  bool getField(const Component& component, std::string_view field, nlohmann::json& out, std::string& error) const;
  /// Sets one field from JSON as a scene file would; references resolve in the component's scene
  /// and resources load through `resources`. False (error set) and the field may be partly set
  /// when the value does not fit.
  bool setField(Component& component, std::string_view field, const nlohmann::json& value, std::string& error,
                Resources* resources = nullptr) const;
  /// Calls operation `method` of the component's registered type with `arg` (an int is accepted
  /// for a float); false (error set) for an unknown operation or an argument of the wrong kind.
  bool invoke(Component& component, std::string_view method, const CallArgument& arg, std::string& error) const;
  /// Calls operation `method` of the `component`-type component on `object`, converting the
  /// argument from text the way the runner's `call` command gives it (true/false, numbers, text,
  /// "Scene/Path" for objects); false (error set) when anything does not fit.
  bool call(GameObject& object, std::string_view component, std::string_view method,
            std::optional<std::string_view> arg, std::string& error) const;

 private:
  struct Lookup;
  ComponentType& addComponent(std::string_view name, std::type_index type);
  RecordType& addRecord(std::string_view name, std::type_index type, bool dataAsset);
  void addEnum(std::string_view name, std::type_index type, std::vector<std::pair<std::string, int64_t>> values);

  std::unique_ptr<Lookup> lookup_;
};

}  // namespace engine
