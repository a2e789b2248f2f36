/*
 * Builds each frame's quads from the active scene objects, the registered layers and the bars
 * around the viewport. A build first refreshes the cached drawables if the engine's order version
 * has moved, then picks the main camera, sorts the drawables and lets each append its quads.
 * Layers follow, and bars come last so that they cover whatever spilled out of the viewport. The
 * caches hold raw pointers: a camera or layer has to be removed before it dies, and the order
 * version has to change when a drawable goes away.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/scene_text_label.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Sequence numbers are unique within a collection, so ties in sorting order fall back to hierarchy
// order and the result never depends on the previous frame.
bool before(const auto& a, const auto& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; }

void appendSprite(DrawList& list, const SpriteRenderer& renderer, const Affine2& worldToScreen) {
  const Sprite* sprite = renderer.sprite.get();
  if (!sprite || !sprite->image || sprite->width <= 0 || sprite->height <= 0) return;
  const Vec2 size = sprite->worldSize();
  // The pivot is a fraction of the size and sits at the object's origin: a 2 by 1 sprite with
  // pivot (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
  const float left = -sprite->pivot.x * size.x, bottom = -sprite->pivot.y * size.y;
  const float right = left + size.x, top = bottom + size.y;
  const Affine2 m = worldToScreen * renderer.transform().worldMatrix();
  DrawQuad q;
  q.image = sprite->image.get();
  q.u0 = static_cast<float>(sprite->x);
  q.v0 = static_cast<float>(sprite->y);
  q.u1 = static_cast<float>(sprite->x + sprite->width);
  q.v1 = static_cast<float>(sprite->y + sprite->height);
  q.corners[0] = m.apply({left, top});
  q.corners[1] = m.apply({right, top});
  q.corners[2] = m.apply({right, bottom});
  q.corners[3] = m.apply({left, bottom});
  q.color = renderer.tint();
  list.quads.push_back(q);
}

// The parts of the screen outside the viewport, covered in `colour`: two bars at most.
void appendBars(DrawList& list, const Viewport& view, Color colour) {
  const float w = static_cast<float>(list.width), h = static_cast<float>(list.height);
  const Vec2 min = view.origin, max = view.origin + view.size;
  auto bar = [&](Vec2 a, Vec2 b) {
    if (b.x <= a.x || b.y <= a.y) return;
    DrawQuad q;
    q.corners[0] = a;
    q.corners[1] = {b.x, a.y};
    q.corners[2] = b;
    q.corners[3] = {a.x, b.y};
    q.color = colour;
    list.quads.push_back(q);
  };
  // The first two bars take the full width and the other two only the viewport's height, so none
  // overlap. On a 1000x500 screen with an 800x500 viewport at x 100, the first two are empty and
  // are dropped, leaving x 0 to 100 and 900 to 1000.
  bar({0, 0}, {w, min.y});
  bar({0, max.y}, {w, h});
  bar({0, min.y}, {min.x, max.y});
  bar({max.x, min.y}, {w, max.y});
}

}  // namespace

Vec2 Renderer::screenSize() const { return engine_.screenSize(); }

Viewport Renderer::viewport() const { return fitViewport(engine_.screenSize(), engine_.config().referenceResolution); }

void Renderer::refresh() {
  // The stored version starts at UINT64_MAX, so the first build collects.
  if (orderVersion_ == engine_.orderVersion()) return;
  items_.clear();
  int sequence = 0;
  engine_.forEachActiveObject([&](GameObject& o) {
    for (const auto& c : o.components()) {
      if (c->destroyed()) continue;
      if (c->as<SpriteRenderer>())
        items_.push_back({c.get(), Kind::Sprite, 0, sequence++});
      else if (c->as<ParticleEffect>())
        items_.push_back({c.get(), Kind::Particles, 0, sequence++});
      else if (c->as<SceneTextLabel>())
        items_.push_back({c.get(), Kind::Label, 0, sequence++});
    }
  });
  orderVersion_ = engine_.orderVersion();
}

namespace {

// Where an object stands in the stable order: its scene's place among the loaded scenes (the
// holding scene last), then its sibling index at each level from its root down.
std::vector<int> hierarchyKey(const GameObject& object) {
  // Built from the object up and then reversed: sibling 2 under root 1 in the first scene gives
  // {0, 1, 2}. Compared element by element, a parent's key is a prefix of its children's and so
  // sorts before them.
  std::vector<int> key;
  for (const GameObject* o = &object; o; o = o->parent()) key.push_back(o->siblingIndex());
  const auto& scenes = object.engine().loadedScenes();
  const auto place = std::find(scenes.begin(), scenes.end(), &object.scene());
  key.push_back(static_cast<int>(place - scenes.begin()));
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

Camera* Renderer::mainCamera() {
  // The few cameras are put in hierarchy order only when the set changed.
  if (!camerasOrdered_) {
    std::vector<std::pair<std::vector<int>, Camera*>> keyed;
    for (Camera* camera : cameras_) keyed.emplace_back(hierarchyKey(*camera->gameObject()), camera);
    // Cameras on the same object have equal keys; the stable sort keeps them in the order they
    // were in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) cameras_[i] = keyed[i].second;
    camerasOrdered_ = true;
  }
  for (Camera* camera : cameras_)
    if (camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

void Renderer::addCamera(Camera& camera) {
  cameras_.push_back(&camera);
  camerasOrdered_ = false;
}

// Erasing leaves the others in their order, so no new sort is needed.
void Renderer::removeCamera(Camera& camera) { std::erase(cameras_, &camera); }

void Renderer::build() {
  const Vec2 screen = engine_.screenSize();
  list_.clear();
  list_.width = static_cast<int>(screen.x);
  list_.height = static_cast<int>(screen.y);
  refresh();
  Camera* camera = mainCamera();
  list_.background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  if (camera) {
    // Sorting orders are read again every frame because the cached items are collected again only
    // when the order version changes.
    for (Item& item : items_) {
      switch (item.kind) {
        case Kind::Sprite:
          item.order = static_cast<SpriteRenderer*>(item.component)->sortingOrder;
          break;
        case Kind::Particles:
          item.order = static_cast<ParticleEffect*>(item.component)->sortingOrder;
          break;
        case Kind::Label:
          item.order = static_cast<SceneTextLabel*>(item.component)->sortingOrder;
          break;
      }
    }
    // Insertion sort: last frame's order is almost always still right, making this one pass.
    for (size_t i = 1; i < items_.size(); ++i) {
      const Item moving = items_[i];
      size_t j = i;
      // Right after a collection the items are back in hierarchy order, so that frame may shift
      // many of them.
      for (; j > 0 && before(moving, items_[j - 1]); --j) items_[j] = items_[j - 1];
      items_[j] = moving;
    }
    const Affine2 view = camera->worldToScreenMatrix();
    const float pixelsPerUnit = engine_.config().pixelsPerUnit;
    for (const Item& item : items_) {
      // Disabled components stay in the cache and are skipped here, so switching one on or off
      // needs no new collection for this check.
      if (!item.component->enabled()) continue;
      switch (item.kind) {
        case Kind::Sprite:
          appendSprite(list_, *static_cast<SpriteRenderer*>(item.component), view);
          break;
        case Kind::Particles:
          static_cast<ParticleEffect*>(item.component)->appendTo(list_, view);
          break;
        case Kind::Label: {
          auto& label = *static_cast<SceneTextLabel*>(item.component);
          if (!label.font()) label.setFont(engine_.ui().defaultFont());
          label.appendTo(list_, view, pixelsPerUnit, glyphImages_);
          break;
        }
      }
    }
  }
  for (DrawLayer* layer : layers_) layer->appendTo(list_);
  Color bars = list_.background;
  // The background may be translucent, but the bars must hide what lies under them.
  bars.a = 1;
  appendBars(list_, viewport(), bars);
}

void Renderer::addLayer(DrawLayer& layer) {
  if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void Renderer::removeLayer(DrawLayer& layer) { std::erase(layers_, &layer); }

}  // namespace engine
