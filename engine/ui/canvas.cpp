#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::place() {
  const Vec2 screen = engine().screenSize();
  const float scale = engine().ui().canvasScale();
  Transform& t = transform();
  // Each value is written only when it changes: every transform write makes the point query's
  // cache stale, and the layout runs every frame.
  const Vec3 world = t.position();
  if (world.x != screen.x * 0.5f || world.y != screen.y * 0.5f) t.setPosition({screen.x * 0.5f, screen.y * 0.5f, world.z});
  if (t.localEulerAngles() != Vec3{}) t.setLocalEulerAngles({});
  // The scale is set in the parent's space, so that a canvas below a scaled object still maps
  // reference pixels to screen pixels.
  const GameObject* parent = gameObject()->parent();
  const Vec3 outer = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
  auto divide = [](float v, float s) { return s != 0 ? v / s : v; };
  const Vec3 local{divide(scale, outer.x), divide(scale, outer.y), divide(1.0f, outer.z)};
  if (t.localScale() != local) t.setLocalScale(local);
}

void Canvas::onEnable() { engine().ui().add(*this); }

void Canvas::onDisable() { engine().ui().remove(*this); }

void registerCanvas(Registry& registry) {
  registry.component<Canvas>("Canvas").field<&Canvas::sortingOrder>("sortingOrder");
}

}  // namespace engine::ui
