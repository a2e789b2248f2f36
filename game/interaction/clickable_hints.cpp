#include "game/interaction/clickable_hints.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_query.h"

namespace {

// The tags the cursor manager's dispatch acts on.
constexpr std::array<std::string_view, 4> kClickableTags = {"Teleport", "Item", "Interactive", "Delete"};

// A warm, translucent fill with a stronger outline: visible on dark and light pictures alike.
constexpr engine::Color kFill{1.0f, 0.85f, 0.3f, 0.18f};
constexpr engine::Color kOutline{1.0f, 0.85f, 0.3f, 0.85f};
constexpr float kOutlinePixels = 3;

engine::DrawQuad plainQuad(const std::array<engine::Vec2, 4>& corners, engine::Color colour) {
  engine::DrawQuad quad;
  for (size_t i = 0; i < 4; ++i) quad.corners[i] = corners[i];
  quad.color = colour;
  return quad;
}

// One edge from `a` to `b` as a band `kOutlinePixels` wide inside the box, towards `inward`.
engine::DrawQuad edge(engine::Vec2 a, engine::Vec2 b, engine::Vec2 inward) {
  const engine::Vec2 in = inward * kOutlinePixels;
  return plainQuad({a, b, b + in, a + in}, kOutline);
}

engine::Vec2 unit(engine::Vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0 ? v * (1 / length) : engine::Vec2{};
}

}  // namespace

void ClickableHints::onEnable() { engine().addDrawLayer(*this); }

void ClickableHints::onDisable() { engine().removeDrawLayer(*this); }

void ClickableHints::collect() {
  colliders_.clear();
  for (engine::BoxCollider2D* collider : engine::findAll<engine::BoxCollider2D>(engine()))
    for (std::string_view tag : kClickableTags)
      if (collider->gameObject()->tag() == tag) colliders_.emplace_back(collider);
  collectedAt_ = engine().orderVersion();
}

void ClickableHints::appendTo(engine::DrawList& list) {
  if (!engine().input().keyHeld(engine::Key::H)) return;
  engine::Camera* camera = engine::Camera::main(engine());
  if (!camera) return;
  if (collectedAt_ != engine().orderVersion()) collect();
  const engine::Affine2 view = camera->worldToScreenMatrix();
  for (const engine::Ref<engine::BoxCollider2D>& ref : colliders_) {
    const engine::BoxCollider2D* collider = ref.get();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    const engine::Affine2 toScreen = view * collider->gameObject()->transform().worldMatrix();
    const engine::Vec2 half = collider->size * 0.5f;
    const engine::Vec2 o = collider->offset;
    // Top left, top right, bottom right, bottom left on the screen (world y points up).
    const std::array<engine::Vec2, 4> c = {
        toScreen.apply({o.x - half.x, o.y + half.y}), toScreen.apply({o.x + half.x, o.y + half.y}),
        toScreen.apply({o.x + half.x, o.y - half.y}), toScreen.apply({o.x - half.x, o.y - half.y})};
    list.quads.push_back(plainQuad(c, kFill));
    const engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
    for (size_t i = 0; i < 4; ++i) {
      const engine::Vec2 a = c[i], b = c[(i + 1) % 4];
      list.quads.push_back(edge(a, b, unit(centre - (a + b) * 0.5f)));
    }
  }
}
