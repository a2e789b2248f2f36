#include "engine/render/screen_centre.h"

#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The local point whose screen position is wanted, if the object has a visible area.
std::optional<Vec2> localCentre(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* box = c->as<BoxCollider2D>(); box && !box->destroyed() && box->enabled()) return box->offset;
  if (auto* renderer = object.getComponent<SpriteRenderer>(); renderer && renderer->sprite) {
    const Sprite& sprite = *renderer->sprite;
    const Vec2 size = sprite.worldSize();
    return Vec2{(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> screenCentreOf(const GameObject& object) {
  // A user-interface element: its rectangle's centre. Its world space is screen pixels from the
  // bottom left, so only y needs turning round.
  if (auto* rect = object.getComponent<ui::RectTransform>()) {
    const ui::Rect r = rect->rect();
    const Vec2 world = object.transform().worldMatrix().apply(r.min + r.size * 0.5f);
    return Vec2{world.x, Renderer::of(object.engine()).screenSize().y - world.y};
  }
  const std::optional<Vec2> local = localCentre(object);
  Camera* camera = Camera::main(object.engine());
  if (!local || !camera) return std::nullopt;
  return camera->worldToScreen(object.transform().worldMatrix().apply(*local));
}

}  // namespace engine
