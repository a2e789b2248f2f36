#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// The latest change to any transform from `object` up to its root.
uint64_t lastChangeAbove(const GameObject* object) {
  uint64_t latest = 0;
  for (; object; object = object->parent()) latest = std::max(latest, object->transform().changedAt());
  return latest;
}

}  // namespace

void Physics2D::refresh() {
  const bool orderChanged = orderVersion_ != engine_.orderVersion();
  const bool newFrame = frame_ != engine_.clock().frameCount();
  const uint64_t changes = Transform::changeCount();
  if (!orderChanged && !newFrame && transformChanges_ == changes) return;
  if (orderChanged) {
    collect();
    orderVersion_ = engine_.orderVersion();
  }
  transformChanges_ = changes;
  frame_ = engine_.clock().frameCount();

  // Colliders come in hierarchy order, so siblings are neighbours: their parent's chain is
  // looked at, and its placement computed, once for all of them.
  const GameObject* lastParent = nullptr;
  uint64_t parentChanged = 0;
  bool parentPlaced = false;
  Affine2 parentWorld;
  for (size_t i = 0; i < watches_.size(); ++i) {
    Watch& w = watches_[i];
    if (w.parent != lastParent || i == 0) {
      lastParent = w.parent;
      parentChanged = lastChangeAbove(w.parent);
      parentPlaced = false;
    }
    bool stale = orderChanged || std::max(parentChanged, w.object->transform().changedAt()) > w.placedAt;
    if (!stale && newFrame) {
      const Shape& s = shapes_[i];
      stale = s.offset != s.collider->offset || s.size != s.collider->size;
    }
    if (!stale) continue;
    if (!parentPlaced) {
      parentWorld = w.parent ? w.parent->transform().worldMatrix() : Affine2{};
      parentPlaced = true;
    }
    w.placedAt = changes;
    place(i, parentWorld * w.object->transform().localMatrix());
  }
}

void Physics2D::collect() {
  shapes_.clear();
  watches_.clear();
  pictures_.clear();
  path_.clear();
  int groups = 0;
  int place = 0;
  engine_.forEachActiveObject([&](GameObject& o) {
    // Depth first: the parent is on the path, and whatever lies past it has been left.
    while (!path_.empty() && path_.back().first != o.parent()) path_.pop_back();
    int group = path_.empty() ? -1 : path_.back().second;
    const bool ownColliders = std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
      return !c->destroyed() && c->template as<BoxCollider2D>();
    });
    if (ownColliders) group = groups++;
    for (const auto& c : o.components()) {
      const int at = place++;
      if (c->destroyed()) continue;
      if (auto* box = c->as<BoxCollider2D>()) {
        shapes_.push_back({box, group, at, {}, {}, {}, {}, false});
        watches_.push_back({&o, o.parent(), 0});
      } else if (auto* renderer = c->as<SpriteRenderer>(); renderer && group >= 0) {
        pictures_.push_back({renderer, group, at});
      }
    }
    path_.emplace_back(&o, group);
  });
  // A door's pictures may be interleaved with its handle's in hierarchy order; grouping keeps
  // each collider's pictures together (and in hierarchy order within the group).
  std::stable_sort(pictures_.begin(), pictures_.end(),
                   [](const Picture& a, const Picture& b) { return a.group < b.group; });
  pictureGroups_.assign(static_cast<size_t>(groups) + 1, 0);
  for (const Picture& p : pictures_) ++pictureGroups_[static_cast<size_t>(p.group) + 1];
  for (size_t g = 1; g < pictureGroups_.size(); ++g) pictureGroups_[g] += pictureGroups_[g - 1];
  bounds_.resize(shapes_.size());
}

Physics2D::DrawnAt Physics2D::drawnAt(const Shape& shape) const {
  DrawnAt top{0, shape.place};
  bool pictured = false;
  const auto group = static_cast<size_t>(shape.pictures);
  for (int i = pictureGroups_[group]; i < pictureGroups_[group + 1]; ++i) {
    const Picture& p = pictures_[static_cast<size_t>(i)];
    if (!p.renderer->enabled()) continue;
    const DrawnAt at{p.renderer->sortingOrder, p.place};
    if (!pictured || at.order > top.order || (at.order == top.order && at.place > top.place)) top = at;
    pictured = true;
  }
  return top;
}

void Physics2D::place(size_t index, const Affine2& world) {
  Shape& s = shapes_[index];
  const BoxCollider2D& box = *s.collider;
  s.offset = box.offset;
  s.size = box.size;
  s.half = {std::abs(box.size.x) / 2, std::abs(box.size.y) / 2};
  if (world.determinant() == 0) {
    // Flattened to a line: nothing is inside, and bounds that hold no point say so.
    constexpr float inf = std::numeric_limits<float>::infinity();
    bounds_[index] = {inf, inf, -inf, -inf};
    return;
  }
  const Vec2 centre = world.apply(box.offset);
  // Half extents of the turned box along the world axes.
  const float ex = std::abs(world.a) * s.half.x + std::abs(world.c) * s.half.y;
  const float ey = std::abs(world.b) * s.half.x + std::abs(world.d) * s.half.y;
  bounds_[index] = {centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey};
  s.axisAligned = (world.b == 0 && world.c == 0) || (world.a == 0 && world.d == 0);
  s.toLocal = world.inverse();
}

BoxCollider2D* Physics2D::overlapPoint(Vec2 p) {
  refresh();
  BoxCollider2D* best = nullptr;
  DrawnAt bestAt{};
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
    const DrawnAt at = drawnAt(s);
    // Colliders come in hierarchy order, so a tie (shared pictures) goes to the later one.
    if (!best || at.order > bestAt.order || (at.order == bestAt.order && at.place >= bestAt.place)) {
      best = s.collider;
      bestAt = at;
    }
  }
  return best;
}

}  // namespace engine
