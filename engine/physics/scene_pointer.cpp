/*
 * Turns a screen press into handler calls: the main camera maps the point into the world, the
 * point query picks a collider, and a walk up the parents finds the first object with enabled
 * handlers. The object found on down is kept until the release, which therefore goes to where the
 * press began.
 */
#include "engine/physics/scene_pointer.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

ScenePointerHandler* handlerOf(Component& c) {
  if (c.destroyed() || !c.enabled()) return nullptr;
  return c.as<ScenePointerHandler>();
}

bool hasHandlers(const GameObject& object) {
  for (const auto& c : object.components())
    if (handlerOf(*c)) return true;
  return false;
}

}  // namespace

BoxCollider2D* ScenePointer::colliderAt(Vec2 screen) {
  Camera* camera = Renderer::of(engine_).mainCamera();
  if (!camera || !Renderer::of(engine_).viewport().contains(screen)) return nullptr;
  return Physics2D::of(engine_).overlapPoint(camera->screenToWorld(screen));
}

GameObject* ScenePointer::handlerAt(Vec2 screen) {
  BoxCollider2D* hit = colliderAt(screen);
  GameObject* object = hit ? hit->gameObject() : nullptr;
  while (object && !hasHandlers(*object)) object = object->parent();
  return object;
}

void ScenePointer::send(GameObject& object, Event event) {
  // Handlers may add or remove components, or destroy the object: index and re-check.
  for (size_t i = 0; i < object.components().size() && !object.destroyed(); ++i) {
    ScenePointerHandler* h = handlerOf(*object.components()[i]);
    if (!h) continue;
    switch (event) {
      case Event::Down:
        h->onPointerDown();
        break;
      case Event::Up:
        h->onPointerUp();
        break;
      case Event::Click:
        h->onPointerClick();
        break;
    }
  }
}

void ScenePointer::deliver(const ScenePress& press) {
  if (press.kind == ScenePress::Kind::Down) {
    GameObject* target = handlerAt(press.screen);
    // Stored before sending, so holder() already names the object inside onPointerDown; a press
    // that hits nothing clears it.
    pressed_ = target;
    if (target) send(*target, Event::Down);
    return;
  }
  GameObject* down = pressed_.get();
  // Cleared first, so holder() reads null while the up and click handlers run.
  pressed_ = nullptr;
  if (!down) return;
  send(*down, Event::Up);
  // onPointerUp may have destroyed or moved the object, hence the fresh checks. Objects are
  // compared, not colliders, so releasing over another child that leads to the same handler object
  // still clicks.
  if (!press.overUi && !down->destroyed() && handlerAt(press.screen) == down) send(*down, Event::Click);
}

}  // namespace engine
