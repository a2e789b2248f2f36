/*
 * Registers the collider's class under its scene name, with offset and size as named fields.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/reflect/registry.h"

namespace engine {

void registerBoxCollider2D(Registry& registry) {
  registry.component<BoxCollider2D>("BoxCollider2D")
      .field<&BoxCollider2D::offset>("offset")
      .field<&BoxCollider2D::size>("size");
}

}  // namespace engine
