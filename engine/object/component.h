#pragma once

#include <cstddef>
#include <new>

#include "engine/object/component_class.h"
#include "engine/object/component_pool.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

/// Base of every behaviour attached to a scene object. The engine calls the lifecycle steps:
///
/// | step      | when                                                                      |
/// |-----------|---------------------------------------------------------------------------|
/// | awake     | once, when the object is first active in the hierarchy (even if disabled)  |
/// | onEnable  | after awake if enabled; again whenever component or object become enabled |
/// | start     | once, at the next frame step's start phase after the first onEnable        |
/// | update    | every frame while enabled, active and started                             |
/// | onDisable | when disabled, when the object leaves the active hierarchy, before destroy |
/// | onDestroy | when destroyed or its scene unloads (only for components that woke)      |
class Component : public Object {
 public:
  ~Component() override = default;

  /// Components come from their size's blocks (see `ComponentPool`); over-aligned ones from
  /// the heap.
  static void* operator new(size_t size) { return ComponentPool::allocate(size); }
  static void operator delete(void* p, size_t size) noexcept { ComponentPool::release(p, size); }
  static void* operator new(size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  Engine& engine() const;

  /// The component's own switch; the object's active state is separate.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;

  /// A registry write went straight into this component's fields: it brings what it derives
  /// from them up to date. By default it marks its object changed for the user-interface layer.
  virtual void fieldsWritten();

  /// Starts a routine owned by this component: it runs now up to its first wait and ends with
  /// the owner (object leaving the active hierarchy, or destroy). A routine could not outlive a
  /// component that is being disabled or destroyed, or whose object is inactive, so such a
  /// start is refused: the routine never runs, the id is empty, and debug builds log one line.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  /// This component as a T (its class or a base or interface of it), or null when it is not
  /// one. A table lookup by class id: no cast, so it serves per-frame paths.
  template <typename T>
  T* as() {
    const int32_t offset = componentClass().offsetTo(classIdOf<T>(), *this);
    return offset == ComponentClass::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
  }
  template <typename T>
  const T* as() const {
    return const_cast<Component*>(this)->as<T>();
  }
  /// The class of this component's own type (found when it is attached).
  const ComponentClass& componentClass() const {
    if (!class_) [[unlikely]]
      class_ = &ComponentClass::of(*this);
    return *class_;
  }

 protected:
  Component() = default;

  /// Marks the object changed for the user-interface layer, after a field that it shows was set.
  void markObjectChanged();

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class Scheduler;

  GameObject* owner_ = nullptr;
  mutable const ComponentClass* class_ = nullptr;
  bool enabled_ = true;
  bool ownerActive_ = false;  // mirrors the owner's activeInHierarchy, read by the per-frame pass
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran without a matching onDisable yet
  bool started_ = false;
  bool startQueued_ = false;
  bool disabling_ = false;  // inside onDisable
  int routineCount_ = 0;
};

}  // namespace engine
