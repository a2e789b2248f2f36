/*
 * Ties each object's table slot to its lifetime: construction takes it, destruction releases it.
 */
#include "engine/object/object.h"

namespace engine {
namespace {
// Built on first use, so even objects constructed during static initialization find it ready.
SlotTable<Object>& table() {
  static SlotTable<Object> slots;
  return slots;
}
}  // namespace

Object::Object() : handle_(table().insert(this)) {}

Object::Object(GameObjectKind) : Object() { gameObject_ = true; }

Object::~Object() { table().release(handle_); }

Object* Object::resolve(Handle h) {
  Object* o = table().get(h);
  return o && !o->destroyed_ ? o : nullptr;
}

Object* Object::resolveAny(Handle h) { return table().get(h); }

}  // namespace engine
