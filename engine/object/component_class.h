#pragma once

#include <cstdint>
#include <typeindex>

namespace engine {

class Component;

/// A small process-wide number naming a class that components are looked up by (a component
/// class, registered or not, or an interface such as a pointer handler).
using ClassId = uint32_t;

namespace detail {
/// Gives the next id to a class; `cast` is that class's checked cast, run once per concrete
/// component class to learn whether (and where) its components are one.
ClassId assignClassId(void* (*cast)(Component*));
}  // namespace detail

/// The id of class T, assigned on first use (the registry asks for every registered type's id
/// when it registers it, so those are the small ones).
template <typename T>
ClassId classIdOf() {
  static const ClassId id = detail::assignClassId([](Component* c) -> void* { return dynamic_cast<T*>(c); });
  return id;
}

/// What lookups know of one concrete component class: for every class id, whether its
/// components are one of that class, and at which offset that part of them lies.
///
/// A lookup reads one entry of this ancestor table instead of casting. An entry is learnt the
/// first time a lookup asks for it, with one checked cast on the component at hand; from then
/// on the class and id are a single load. The table has a fixed room (`kRoom` ids) so that
/// readers never see it move; ids past it (a program with more classes than that) are cast every
/// time, which stays correct. Everything here runs on the engine's thread, like the rest of the
/// object model.
class ComponentClass {
 public:
  /// Offset marking "not one of that class".
  static constexpr int32_t kNone = INT32_MIN;
  /// Ids the table has room for.
  static constexpr ClassId kRoom = 1024;

  ComponentClass(const ComponentClass&) = delete;
  ComponentClass& operator=(const ComponentClass&) = delete;

  /// The class of a component's own (most derived) type.
  static const ComponentClass& of(const Component& component);

  /// The offset from `component` (which must be of this class) to its part of class `id`, or
  /// `kNone` when it is not one.
  int32_t offsetTo(ClassId id, const Component& component) const {
    const int32_t offset = known(id);
    return offset == kUnknown ? learn(id, component) : offset;
  }
  /// The table's entry for `id`: an offset, `kNone`, or `kUnknown` when no lookup asked yet (and
  /// for ids past the room).
  int32_t known(ClassId id) const { return id < kRoom ? offsets_[id] : kUnknown; }
  /// Asks one checked cast whether `component` (of this class) is a `id`, and remembers it.
  int32_t learn(ClassId id, const Component& component) const;

  /// Entry of an id no lookup has asked about yet.
  static constexpr int32_t kUnknown = INT32_MIN + 1;

  /// The C++ type of this class.
  std::type_index type() const { return type_; }

 private:
  explicit ComponentClass(std::type_index type);

  std::type_index type_;
  mutable int32_t offsets_[kRoom];
};

}  // namespace engine
