#pragma once

#include <optional>

#include "engine/base/vec.h"

namespace engine {

class GameObject;

/// Where a tap on an object lands, in screen pixels (origin top left): a user-interface element's
/// rectangle centre; for a scene object the centre of its first enabled box collider through the
/// main camera, else of its sprite's bounds. None when the object has none of these, or a scene
/// object has no main camera.
std::optional<Vec2> screenCentreOf(const GameObject& object);

}  // namespace engine
