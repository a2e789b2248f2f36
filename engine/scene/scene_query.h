#pragma once

#include <string_view>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/object/component_class.h"

namespace engine {

class Engine;
class GameObject;

/// Calls `visit` with the part of class `id` of every live component that is one, on every
/// object active in the hierarchy: over the loaded scenes in load order and then the holding
/// scene, depth first, then in component order. What `findAll` is made of.
void visitActiveParts(const Engine& engine, ClassId id, Delegate<void(void*)> visit);

namespace detail {
template <typename T>
void appendPart(std::vector<T*>* found, void* part) {
  found->push_back(static_cast<T*>(part));
}
}  // namespace detail

/// Every component that is a T (its class or a base of it) on an object active in the
/// hierarchy, in the order of `visitActiveParts`.
template <typename T>
std::vector<T*> findAll(const Engine& engine) {
  std::vector<T*> found;
  visitActiveParts(engine, classIdOf<T>(), Delegate<void(void*)>::bind<&detail::appendPart<T>>(&found));
  return found;
}

/// The first of `findAll`, or null.
template <typename T>
T* findFirst(const Engine& engine) {
  std::vector<T*> all = findAll<T>(engine);
  return all.empty() ? nullptr : all.front();
}

/// Every active object with that tag, in the same order.
std::vector<GameObject*> findWithTag(const Engine& engine, std::string_view tag);

}  // namespace engine
