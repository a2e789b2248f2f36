/*
 * Ties the collider type and its two plain members to text names and descriptions in the registry;
 * enabled is not added here.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/reflect/registry.h"

namespace engine {

void registerBoxCollider2D(Registry& registry) {
  registry.component<BoxCollider2D>("BoxCollider2D")
      .field<&BoxCollider2D::offset>("offset", "Centre of the box in the object's local units.")
      .field<&BoxCollider2D::size>(
          "size", "Width and height of the box in local units; taps and the cursor find the object inside it.");
}

}  // namespace engine
