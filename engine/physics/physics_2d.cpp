#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void Physics2D::refresh() {
  const bool orderChanged = orderVersion_ != engine_.orderVersion();
  if (!orderChanged && transformChanges_ == Transform::changeCount() && frame_ == engine_.clock().frameCount()) return;
  if (orderChanged) {
    colliders_.clear();
    engine_.forEachActiveObject([this](GameObject& o) {
      for (const auto& c : o.components())
        if (auto* box = dynamic_cast<BoxCollider2D*>(c.get()); box && !box->destroyed())
          colliders_.push_back({box, o.getComponent<SpriteRenderer>()});
    });
    orderVersion_ = engine_.orderVersion();
  }
  transformChanges_ = Transform::changeCount();
  frame_ = engine_.clock().frameCount();

  bounds_.clear();
  shapes_.clear();
  // Colliders come in hierarchy order, so siblings are neighbours: their parent's placement is
  // computed once for all of them.
  const GameObject* lastParent = nullptr;
  Affine2 parentWorld;
  for (const auto& [box, renderer] : colliders_) {
    const GameObject* parent = box->gameObject()->parent();
    if (parent != lastParent) {
      lastParent = parent;
      parentWorld = parent ? parent->transform().worldMatrix() : Affine2{};
    }
    const Affine2 world = parentWorld * box->transform().localMatrix();
    if (world.determinant() == 0) continue;  // flattened to a line: nothing is inside
    const Vec2 half{std::abs(box->size.x) / 2, std::abs(box->size.y) / 2};
    const Vec2 centre = world.apply(box->offset);
    // Half extents of the turned box along the world axes.
    const float ex = std::abs(world.a) * half.x + std::abs(world.c) * half.y;
    const float ey = std::abs(world.b) * half.x + std::abs(world.d) * half.y;
    bounds_.push_back({centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey});
    const bool axisAligned = (world.b == 0 && world.c == 0) || (world.a == 0 && world.d == 0);
    shapes_.push_back({box, renderer, world.inverse(), box->offset, half, axisAligned});
  }
}

BoxCollider2D* Physics2D::overlapPoint(Vec2 p) {
  refresh();
  BoxCollider2D* best = nullptr;
  int bestOrder = 0;
  const size_t n = bounds_.size();
  for (size_t i = 0; i < n; ++i) {
    const Bounds& b = bounds_[i];
    if (p.x < b.minX || p.x > b.maxX || p.y < b.minY || p.y > b.maxY) continue;
    const Shape& s = shapes_[i];
    if (!s.collider->enabled()) continue;
    if (!s.axisAligned) {
      const Vec2 local = s.toLocal.apply(p) - s.offset;
      // A little slack so that points on a turned box's edge stay inside despite rounding.
      constexpr float kSlack = 1e-5f;
      if (std::abs(local.x) > s.half.x + kSlack || std::abs(local.y) > s.half.y + kSlack) continue;
    }
    const int order = s.renderer && s.renderer->enabled() ? s.renderer->sortingOrder : 0;
    // Colliders are in hierarchy order, so a tie goes to the later one: the one drawn last.
    if (!best || order >= bestOrder) {
      best = s.collider;
      bestOrder = order;
    }
  }
  return best;
}

}  // namespace engine
