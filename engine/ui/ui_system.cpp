/*
 * Lays out, hit-tests and draws the trees below the enabled canvases. Both raycast and appendTo
 * start with layout and sortCanvases, so neither relies on the other having run. Hit testing
 * visits canvases and children from last to first, the reverse of drawing, and both walks carry
 * the group state down by value. routePointer turns the topmost hit into hover, press and click
 * events, keeps the objects involved in checked references between frames, and leaves its result
 * for isPointerOverUI to reuse.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace engine::ui {
namespace {

bool live(const Component& c) { return c.enabled() && !c.destroyed(); }

// A live handler makes the object solid to the pointer whichever events it handles, even with its
// image's raycastTarget off.
bool takesPointer(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (!live(*c)) continue;
    if (const auto* image = c->as<Image>(); image && image->raycastTarget) return true;
    if (c->as<PointerHandler>()) return true;
  }
  return false;
}

bool hasHandler(const GameObject& object, PointerEvent event) {
  for (const auto& c : object.components())
    if (live(*c))
      if (const auto* h = c->as<PointerHandler>(); h && h->handlesPointer(event)) return true;
  return false;
}

/// The element's rectangle in its own space; false for an object without one.
bool elementRect(const GameObject& object, Rect& out) {
  if (const auto* rect = object.getComponent<RectTransform>()) {
    out = rect->rect();
    return true;
  }
  if (object.getComponent<Canvas>()) {
    const Vec2 size = frameOf(object).size;
    out = {size * -0.5f, size};
    return true;
  }
  return false;
}

bool contains(const GameObject& object, Vec2 world) {
  Rect r;
  if (!elementRect(object, r)) return false;
  // A rectangle scaled to nothing covers nothing (the inverse mapping would put every point at
  // its pivot).
  const Vec3 scale = object.transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  // Testing in the element's own space accounts for its rotation and scale. Points on the edges
  // count as inside.
  const Vec3 p = object.transform().inverseTransformPoint({world.x, world.y, 0});
  const Vec2 max = r.max();
  return p.x >= r.min.x && p.x <= max.x && p.y >= r.min.y && p.y <= max.y;
}

bool isOtherCanvas(const GameObject& object, const GameObject& root) {
  // The root itself must not count as another canvas, since both walks begin on it.
  return &object != &root && object.getComponent<Canvas>() != nullptr;
}

int depthOf(const GameObject* object) {
  int depth = 0;
  for (; object->parent(); object = object->parent()) ++depth;
  return depth;
}

size_t sceneIndex(Engine& engine, const Scene& scene) {
  const auto& loaded = engine.loadedScenes();
  return static_cast<size_t>(std::find(loaded.begin(), loaded.end(), &scene) - loaded.begin());
}

/// Depth-first hierarchy order over the loaded scenes in load order, the holding scene last.
bool hierarchyBefore(Engine& engine, const GameObject* a, const GameObject* b) {
  if (&a->scene() != &b->scene()) return sceneIndex(engine, a->scene()) < sceneIndex(engine, b->scene());
  const int depthA = depthOf(a), depthB = depthOf(b);
  const GameObject* x = a;
  const GameObject* y = b;
  // The deeper object climbs to the other's level: with depths 3 and 1, x moves up twice and y
  // stays.
  for (int d = depthA; d > depthB; --d) x = x->parent();
  for (int d = depthB; d > depthA; --d) y = y->parent();
  if (x == y) return depthA < depthB;  // an ancestor comes before what is below it
  // Both climb together until they share a parent; two roots of one scene stop at once, as both
  // parents are null.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->siblingIndex() < y->siblingIndex();
}

/// The first object from `object` up whose enabled handlers take `event`, or null.
GameObject* handlerFor(GameObject* object, PointerEvent event) {
  // A null start gives null, which routePointer relies on when the pressed element is gone.
  for (; object; object = object->parent())
    if (object->activeInHierarchy() && hasHandler(*object, event)) return object;
  return nullptr;
}

/// Gives `event` to every enabled handler on the object that takes it. Exit also reaches an
/// object hidden while the pointer was over it, so that whatever its enter showed is taken down.
void deliver(GameObject& object, PointerEvent event) {
  const bool evenHidden = event == PointerEvent::Exit;
  // Handlers may add components or change the object; index and check again every time.
  for (size_t i = 0; i < object.components().size() && (evenHidden || object.activeInHierarchy()); ++i) {
    Component* c = object.components()[i].get();
    if (!live(*c)) continue;
    if (auto* handler = c->as<PointerHandler>(); handler && handler->handlesPointer(event))
      handler->onPointer(event);
  }
}

Color tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) { engine_.addDrawLayer(*this); }

UiSystem::~UiSystem() { engine_.removeDrawLayer(*this); }

float UiSystem::canvasScale() const { return engine_.renderer().viewport().scale; }

Vec2 UiSystem::screenToWorld(Vec2 screen) const { return {screen.x, engine_.screenSize().y - screen.y}; }

Vec2 UiSystem::worldToScreen(Vec2 world) const { return {world.x, engine_.screenSize().y - world.y}; }

void UiSystem::add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

// Groups -------------------------------------------------------------------------------------

UiSystem::GroupState UiSystem::apply(const GameObject& object, GroupState groups) {
  for (const auto& c : object.components()) {
    const auto* group = c->as<CanvasGroup>();
    if (!group || !live(*group)) continue;
    // Clamped per group: a group drawn fully opaque must not undo its children's transparency.
    groups.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    // Two groups on one object combine like nested ones: each flag can be turned off here but not
    // on again.
    groups.interactable = groups.interactable && group->interactable;
    groups.blocksRaycasts = groups.blocksRaycasts && group->blocksRaycasts;
  }
  return groups;
}

UiSystem::GroupState UiSystem::enclosing(const GameObject* object) {
  GroupState groups;
  // The object's own groups are included, so a caller that goes on to apply the object itself must
  // pass its parent.
  for (; object; object = object->parent()) groups = apply(*object, groups);
  return groups;
}

bool groupsAllowInteraction(const GameObject& object) { return UiSystem::enclosing(&object).interactable; }

// Layout -------------------------------------------------------------------------------------

void UiSystem::sortCanvases() {
  std::sort(canvases_.begin(), canvases_.end(), [this](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return hierarchyBefore(engine_, a->gameObject(), b->gameObject());
  });
}

void UiSystem::layout() {
  for (Canvas* canvas : canvases_) {
    canvas->place();
    layoutBelow(*canvas->gameObject(), *canvas->gameObject());
  }
}

void UiSystem::layoutBelow(GameObject& object, const GameObject& root) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = *object.child(i);
    // A skipped inactive subtree keeps its old placement until a layout finds it active.
    if (!child.activeInHierarchy() || isOtherCanvas(child, root)) continue;
    if (RectTransform* rect = child.getComponent<RectTransform>()) rect->place();
    layoutBelow(child, root);
  }
}

// Pointer ------------------------------------------------------------------------------------

GameObject* UiSystem::raycast(Vec2 screen) {
  // The bars around the reference area hide whatever reaches into them.
  if (!engine_.renderer().viewport().contains(screen)) return nullptr;
  layout();
  sortCanvases();
  const Vec2 world = screenToWorld(screen);
  for (size_t i = canvases_.size(); i-- > 0;) {
    GameObject& root = *canvases_[i]->gameObject();
    if (GameObject* hit = hitBelow(root, root, world, enclosing(root.parent()))) return hit;
  }
  return nullptr;
}

GameObject* UiSystem::hitBelow(GameObject& object, const GameObject& root, Vec2 world, GroupState groups) {
  if (!object.activeInHierarchy() || isOtherCanvas(object, root)) return nullptr;
  groups = apply(object, groups);
  // The whole subtree can be dropped, because no group further down can switch blocking back on.
  if (!groups.blocksRaycasts) return nullptr;
  // Children lie over their parent, later ones over earlier ones. They are tried even where the
  // parent's own rectangle does not contain the point.
  for (size_t i = object.childCount(); i-- > 0;)
    if (GameObject* hit = hitBelow(*object.child(i), root, world, groups)) return hit;
  return takesPointer(object) && contains(object, world) ? &object : nullptr;
}

bool UiSystem::isPointerOverUI() {
  if (eventSystems_ == 0) return false;
  const Vec2 pointer = engine_.input().pointer();
  // The routed answer holds only for the same frame and pointer position. If the hit object has
  // since been destroyed, the reference gives null and the answer is no.
  if (routedFrame_ == engine_.clock().frameCount() && routedPointer_ == pointer) return routedTop_.get() != nullptr;
  return raycast(pointer) != nullptr;
}

void UiSystem::buildChain(GameObject* top, std::vector<Ref<GameObject>>& chain) const {
  chain.clear();
  // Ancestors belong to the chain, so moving from a button onto its child does not count as
  // leaving the button.
  for (; top; top = top->parent()) chain.emplace_back(top);
}

void UiSystem::updateHover(GameObject* top) {
  buildChain(top, nextHovered_);
  auto holds = [](const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(), [object](const Ref<GameObject>& r) { return r.get() == object; });
  };
  // Going from child B to child C of A compares the chains B, A and C, A: B gets Exit, C gets
  // Enter and A gets nothing. The exits all come before the enters.
  for (const Ref<GameObject>& left : hovered_)
    if (GameObject* o = left.get(); o && !holds(nextHovered_, o)) deliver(*o, PointerEvent::Exit);
  for (const Ref<GameObject>& came : nextHovered_)
    if (GameObject* o = came.get(); o && !holds(hovered_, o)) deliver(*o, PointerEvent::Enter);
  hovered_.swap(nextHovered_);
}

void UiSystem::routePointer() {
  const Input& input = engine_.input();
  GameObject* top = raycast(input.pointer());
  // Stored before the handlers below run, so one that calls isPointerOverUI can get this result
  // without another raycast.
  routedFrame_ = engine_.clock().frameCount();
  routedPointer_ = input.pointer();
  routedTop_ = top;
  // Without an event system the elements get nothing, and whoever was hovered is left.
  GameObject* target = eventSystems_ > 0 ? top : nullptr;
  updateHover(target);
  if (input.pointerPressed() && target) {
    pressed_ = target;
    // Chosen before Down is delivered, so a Down handler cannot change which object the click
    // belongs to.
    clickHandler_ = handlerFor(target, PointerEvent::Click);
    if (GameObject* down = handlerFor(target, PointerEvent::Down)) deliver(*down, PointerEvent::Down);
  }
  // Either reference is enough: the click handler can be an ancestor that outlives the pressed
  // element.
  if (input.pointerReleased() && (pressed_ || clickHandler_)) {
    // Up starts from the pressed element, not the one under the pointer, so a press dragged away
    // still gets its end.
    if (GameObject* up = handlerFor(pressed_.get(), PointerEvent::Up)) deliver(*up, PointerEvent::Up);
    GameObject* click = clickHandler_.get();
    // Press and release may hit different elements, such as two children of one button, as long as
    // both lead to the same click handler.
    if (click && target && handlerFor(target, PointerEvent::Click) == click) deliver(*click, PointerEvent::Click);
    pressed_ = nullptr;
    clickHandler_ = nullptr;
  }
  if (engine_.scenePointer()) {
    // The scene hears of a press only when no element was the target, but of each release, with a
    // flag for one over an element. A scene press that ends on the interface is therefore still
    // closed.
    if (input.pointerPressed() && !target) engine_.scenePointer()({ScenePress::Kind::Down, input.pointer()});
    if (input.pointerReleased()) engine_.scenePointer()({ScenePress::Kind::Up, input.pointer(), target != nullptr});
  }
}

// Drawing ------------------------------------------------------------------------------------

void UiSystem::appendTo(DrawList& list) {
  layout();
  sortCanvases();
  for (Canvas* canvas : canvases_) {
    GameObject& root = *canvas->gameObject();
    // drawBelow applies the root's own groups, so starting from the root would count them twice:
    // an alpha of 0.5 would act as 0.25.
    drawBelow(root, root, enclosing(root.parent()), list);
  }
}

void UiSystem::placeQuad(DrawQuad& quad, const GameObject& object, Vec2 min, Vec2 max) const {
  // Clockwise from the top left in y-up space. Each corner is transformed on its own, so a rotated
  // element gives a rotated quad.
  const Vec2 local[4] = {{min.x, max.y}, {max.x, max.y}, {max.x, min.y}, {min.x, min.y}};
  for (int k = 0; k < 4; ++k) {
    const Vec3 w = object.transform().transformPoint({local[k].x, local[k].y, 0});
    quad.corners[k] = worldToScreen({w.x, w.y});
  }
}

void UiSystem::drawLabel(TextLabel& label, const Rect& rect, float alpha, DrawList& list) {
  // The default is stored in the label, so a later change of the default does not reach labels
  // that already took it.
  if (!label.font) label.font = defaultFont_;
  if (!label.font) return;
  label.rectSize = rect.size;
  const TextLayout& layout = label.layout();
  // Glyph positions run from the rectangle's top left corner, y down.
  const Vec2 topLeft{rect.min.x, rect.max().y};
  for (const GlyphQuad& glyph : layout.quads()) {
    if (glyph.source.width == 0 || glyph.source.height == 0) continue;
    DrawQuad quad;
    quad.image = engine_.renderer().glyphImages().page(label.font, glyph.source.page);
    if (!quad.image) continue;
    quad.color = glyph.color;
    quad.color.a *= alpha;
    if (quad.color.a <= 0) continue;
    quad.u0 = glyph.source.x;
    quad.v0 = glyph.source.y;
    quad.u1 = static_cast<float>(glyph.source.x + glyph.source.width);
    quad.v1 = static_cast<float>(glyph.source.y + glyph.source.height);
    // With the top at 50, a glyph at y 10 with height 20 spans 20 to 40 in y-up space.
    const Vec2 min{topLeft.x + glyph.position.x, topLeft.y - glyph.position.y - glyph.size.y};
    placeQuad(quad, *label.gameObject(), min, {min.x + glyph.size.x, topLeft.y - glyph.position.y});
    list.quads.push_back(quad);
  }
}

void UiSystem::drawBelow(GameObject& object, const GameObject& root, GroupState groups, DrawList& list) {
  if (!object.activeInHierarchy() || isOtherCanvas(object, root)) return;
  groups = apply(object, groups);
  Rect r;
  if (elementRect(object, r)) {
    const Button* button = object.getComponent<Button>();
    // The group state already covers this object and everything above it, so this matches
    // isInteractable without another walk up. A disabled button does not dim its image.
    const bool dimmed = button && live(*button) && !(button->interactable && groups.interactable);
    for (const auto& c : object.components()) {
      const auto* image = c->as<Image>();
      if (!image || !live(*image)) continue;
      // Each factor is held to 0..1, as groups are: an image at alpha 2 inside a half-transparent
      // group draws half transparent.
      Color color = clamped(image->color);
      if (dimmed) color = tinted(color, Button::kDisabledTint);
      color.a *= groups.alpha;
      if (color.a <= 0) continue;
      DrawQuad quad;
      quad.color = color;
      if (image->sprite) {
        const Sprite& s = *image->sprite;
        if (!s.image) continue;  // a picture that failed to load draws as nothing
        quad.image = s.image.get();
        quad.u0 = static_cast<float>(s.x);
        quad.v0 = static_cast<float>(s.y);
        quad.u1 = static_cast<float>(s.x + s.width);
        quad.v1 = static_cast<float>(s.y + s.height);
      }
      placeQuad(quad, object, r.min, r.max());
      list.quads.push_back(quad);
    }
    // Labels follow all images, whatever the component order, so text lies over the object's own
    // picture.
    for (size_t i = 0; i < object.components().size(); ++i)
      if (auto* label = object.components()[i]->as<TextLabel>(); label && live(*label))
        drawLabel(*label, r, groups.alpha, list);
  }
  // This stands outside the rectangle test, so an object without a rectangle still passes drawing
  // on to its children.
  for (size_t i = 0; i < object.childCount(); ++i) drawBelow(*object.child(i), root, groups, list);
}

}  // namespace engine::ui
