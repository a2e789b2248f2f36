/*
 * Keeps the process-wide tables behind component lookup: one cast function per class id and one
 * ComponentClass per concrete type. An id is the index of its cast, so learning an entry reads
 * that cast from the vector, runs it once and stores the resulting offset. Entries are never
 * removed.
 */
#include "engine/object/component_class.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"

namespace engine {
namespace {

struct Classes {
  std::vector<void* (*)(Component*)> casts;  // by class id
  std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> byType;
};

// Built on the first call, so ids can be assigned even during static initialization.
Classes& classes() {
  static Classes all;
  return all;
}

}  // namespace

ClassId detail::assignClassId(void* (*cast)(Component*)) {
  auto& casts = classes().casts;
  casts.push_back(cast);
  return static_cast<ClassId>(casts.size() - 1);
}

ComponentClass::ComponentClass(std::type_index type) : type_(type) {
  std::fill(std::begin(offsets_), std::end(offsets_), kUnknown);
}

// Looked up by the RTTI type once per component (when it is attached), never per frame.
const ComponentClass& ComponentClass::of(const Component& component) {
  auto& byType = classes().byType;
  const std::type_index type = typeid(component);
  auto it = byType.find(type);
  // The map owns each class through a pointer, so references handed out stay valid when it
  // rehashes.
  if (it == byType.end()) it = byType.emplace(type, std::unique_ptr<ComponentClass>(new ComponentClass(type))).first;
  return *it->second;
}

int32_t ComponentClass::learn(ClassId id, const Component& component) const {
  auto* self = const_cast<Component*>(&component);
  const void* part = classes().casts[id](self);
  // A part 16 bytes into the component gives 16; one at its very start gives 0, so "not one" needs
  // a value of its own.
  const int32_t offset =
      part ? static_cast<int32_t>(static_cast<const char*>(part) - reinterpret_cast<const char*>(self)) : kNone;
  if (id < kRoom) offsets_[id] = offset;
  return offset;
}

}  // namespace engine
