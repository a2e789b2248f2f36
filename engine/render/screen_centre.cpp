#include "engine/render/screen_centre.h"

#include "engine/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// The local point whose screen position is wanted, if the object has a visible area.
std::optional<Vec2> localCentre(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* box = dynamic_cast<BoxCollider2D*>(c.get()); box && !box->destroyed() && box->enabled()) return box->offset;
  if (auto* renderer = object.getComponent<SpriteRenderer>(); renderer && renderer->sprite) {
    const Sprite& sprite = *renderer->sprite;
    const Vec2 size = sprite.worldSize();
    return Vec2{(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> screenCentreOf(const GameObject& object) {
  const std::optional<Vec2> local = localCentre(object);
  Camera* camera = Camera::main(object.engine());
  if (!local || !camera) return std::nullopt;
  return camera->worldToScreen(object.transform().worldMatrix().apply(*local));
}

}  // namespace engine
