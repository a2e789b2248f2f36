/*
 * Maps between world units and screen pixels from the object's position, the view's half height
 * and the renderer's viewport. Enabling and disabling add and remove the camera at the renderer,
 * which is also asked for the main one.
 */
#include "engine/render/camera.h"

#include "engine/reflect/registry.h"
#include "engine/render/renderer.h"

namespace engine {

Camera* Camera::main(Engine& engine) { return Renderer::of(engine).mainCamera(); }

// Cameras tell the renderer themselves, so finding the main camera never walks the scenes.
void Camera::onEnable() { Renderer::of(engine()).addCamera(*this); }

void Camera::onDisable() { Renderer::of(engine()).removeCamera(*this); }

float Camera::pixelsPerUnit() const {
  // A zero or negative size would divide by zero or flip the view.
  const float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
  return Renderer::of(engine()).viewport().size.y / (2 * size);
}

Affine2 Camera::worldToScreenMatrix() const {
  const Vec3 centre = transform().position();
  const Vec2 middle = Renderer::of(engine()).viewport().centre();
  const float k = pixelsPerUnit();
  // Negative k turns y up into y down. With k 108, middle (960, 540) and centre (2, 1), world (3,
  // 2) lands on (1068, 432).
  return {k, 0, 0, -k, middle.x - centre.x * k, middle.y + centre.y * k};
}

Vec2 Camera::worldToScreen(Vec2 world) const { return worldToScreenMatrix().apply(world); }

Vec2 Camera::screenToWorld(Vec2 pixels) const {
  const Vec3 centre = transform().position();
  const Vec2 middle = Renderer::of(engine()).viewport().centre();
  const float k = pixelsPerUnit();
  // Inverts `worldToScreenMatrix` by hand, so the two must change together.
  return {centre.x + (pixels.x - middle.x) / k, centre.y - (pixels.y - middle.y) / k};
}

void registerCamera(Registry& registry) {
  registry.component<Camera>("Camera")
      .field<&Camera::orthographicSize>(
          "orthographicSize", "Half the view's height in world units; the width follows the reference resolution.")
      .field<&Camera::backgroundColor>("backgroundColor",
                                       "What the frame is cleared to, and the colour of the bars around the picture.");
}

}  // namespace engine
