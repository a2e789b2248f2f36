#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/reflect/registry.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::place() {
  const Vec2 screen = engine().screenSize();
  const float scale = engine().ui().canvasScale();
  Transform& t = transform();
  t.setPosition({screen.x * 0.5f, screen.y * 0.5f, t.position().z});
  t.setLocalEulerAngles({});
  // The scale is set in the parent's space, so that a canvas below a scaled object still maps
  // reference pixels to screen pixels.
  const GameObject* parent = gameObject()->parent();
  const Vec3 outer = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
  auto divide = [](float v, float s) { return s != 0 ? v / s : v; };
  t.setLocalScale({divide(scale, outer.x), divide(scale, outer.y), divide(1.0f, outer.z)});
}

void Canvas::onEnable() { engine().ui().add(*this); }

void Canvas::onDisable() { engine().ui().remove(*this); }

void registerCanvas(Registry& registry) {
  registry.component<Canvas>("Canvas").field<&Canvas::sortingOrder>("sortingOrder");
}

}  // namespace engine::ui
