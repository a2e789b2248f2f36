#include "engine/ui/canvas.h"

#include "engine/reflect/registry.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::place() {
  const Viewport view = Renderer::of(engine()).viewport();
  const float scale = view.scale;
  // The viewport's centre in user-interface world space (origin bottom left, y up).
  const Vec2 centre{view.centre().x, Renderer::of(engine()).screenSize().y - view.centre().y};
  Transform& t = transform();
  // Each value is written only when it changes: every transform write makes the point query's
  // cache stale, and the layout runs every frame.
  const Vec3 world = t.position();
  if (world.x != centre.x || world.y != centre.y) t.setPosition({centre.x, centre.y, world.z});
  if (t.localEulerAngles() != Vec3{}) t.setLocalEulerAngles({});
  // The scale is set in the parent's space, so that a canvas below a scaled object still maps
  // reference pixels to screen pixels.
  const GameObject* parent = gameObject()->parent();
  const Vec3 outer = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
  auto divide = [](float v, float s) { return s != 0 ? v / s : v; };
  const Vec3 local{divide(scale, outer.x), divide(scale, outer.y), divide(1.0f, outer.z)};
  if (t.localScale() != local) t.setLocalScale(local);
}

void Canvas::setSortingOrder(int order) {
  if (sortingOrder_ == order) return;
  sortingOrder_ = order;
  if (gameObject()) ui::UiSystem::of(engine()).reorder();
}

void Canvas::fieldsWritten() {
  if (gameObject()) ui::UiSystem::of(engine()).reorder();
}

void Canvas::onEnable() { ui::UiSystem::of(engine()).add(*this); }

void Canvas::onDisable() { ui::UiSystem::of(engine()).remove(*this); }

void registerCanvas(Registry& registry) {
  registry.component<Canvas>("Canvas").field<&Canvas::sortingOrder_>(
      "sortingOrder", "Canvases of a higher order draw on top and take the pointer first.");
}

}  // namespace engine::ui
