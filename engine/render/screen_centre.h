#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

class GameObject;

/// Where a tap on a scene object lands: the screen-pixel centre of its first enabled box
/// collider through the main camera, else of its sprite's bounds. None when the object has
/// neither, or there is no main camera.
std::optional<Vec2> screenCentreOf(const GameObject& object);

}  // namespace engine
