#pragma once

#include "engine/object/slot_table.h"

namespace engine {

/// Common base of scene objects and components: an identity in the process-wide slot table,
/// which is what weak references resolve through, and the "marked for destruction" flag.
///
/// The table is process-wide rather than per engine so that a `Ref` resolves on its own, without
/// a context to pass around; handles never collide because generations only grow.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  /// True once destruction was requested; the object is gone for lookups and references.
  bool destroyed() const { return destroyed_; }
  /// True for scene objects, false for components (what the engine's tear-down tells apart).
  bool isGameObject() const { return gameObject_; }

  /// Resolves a handle to a live (not destroyed) object, or null.
  static Object* resolve(Handle h);

 protected:
  /// For `GameObject`, which is the one kind of object that is not a component.
  struct GameObjectKind {};
  explicit Object(GameObjectKind);

 private:
  friend class Engine;
  // Resolves even objects marked destroyed but not yet freed: the engine's teardown needs them.
  static Object* resolveAny(Handle h);

  bool destroyed_ = false;
  bool gameObject_ = false;
  Handle handle_;
};

}  // namespace engine
