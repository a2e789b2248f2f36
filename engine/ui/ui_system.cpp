#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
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

bool takesPointer(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (!live(*c)) continue;
    if (const auto* image = c->as<Image>(); image && image->raycastTarget()) return true;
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

/// The element's rectangle in its own space, inside its parent's frame; false for an object
/// without one.
bool elementRect(const GameObject& object, const Frame& parent, Rect& out) {
  if (const auto* rect = object.getComponent<RectTransform>()) {
    out = rect->rect(parent);
    return true;
  }
  if (object.getComponent<Canvas>()) {
    const Vec2 size = frameOf(object).size;
    out = {size * -0.5f, size};
    return true;
  }
  return false;
}

/// Whether two maps are the same, to the bit: the same transforms always give the same map.
bool sameMap(const Affine2& x, const Affine2& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

/// Whether a world point lies in the rectangle `r` of `object`.
bool contains(const GameObject& object, const Rect& r, Vec2 world) {
  // A rectangle scaled to nothing covers nothing (the inverse mapping would put every point at
  // its pivot).
  const Vec3 scale = object.transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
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
    if (auto* handler = c->as<PointerHandler>(); handler && handler->handlesPointer(event)) handler->onPointer(event);
  }
}

Color tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) { engine_.addDrawLayer(*this); }

UiSystem::~UiSystem() { engine_.removeDrawLayer(*this); }

float UiSystem::canvasScale() const { return engine_.renderer().viewport().scale; }

Vec2 UiSystem::screenToWorld(Vec2 screen) const { return {screen.x, engine_.screenSize().y - screen.y}; }

Vec2 UiSystem::worldToScreen(Vec2 world) const { return {world.x, engine_.screenSize().y - world.y}; }

void UiSystem::setDefaultFont(std::shared_ptr<Font> font) {
  defaultFont_ = std::move(font);
  listStale_ = true;
}

void UiSystem::add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
  listStale_ = true;
}

void UiSystem::remove(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  listStale_ = true;
}

void UiSystem::markElement(uint32_t build, uint32_t index) {
  if (build != build_ || index >= elements_.size()) return;
  Element& element = elements_[index];
  if (element.marked) return;
  element.marked = true;
  marked_.push_back(index);
}

// Groups -------------------------------------------------------------------------------------

UiSystem::GroupState UiSystem::apply(const GameObject& object, GroupState groups) {
  for (const auto& c : object.components()) {
    const auto* group = c->as<CanvasGroup>();
    if (!group || !live(*group)) continue;
    // Clamped per group: a group drawn fully opaque must not undo its children's transparency.
    groups.alpha *= std::clamp(group->alpha(), 0.0f, 1.0f);
    groups.interactable = groups.interactable && group->interactable();
    groups.blocksRaycasts = groups.blocksRaycasts && group->blocksRaycasts();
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

// Keeping the elements up to date ------------------------------------------------------------

void UiSystem::sortCanvases() {
  std::sort(canvases_.begin(), canvases_.end(), [this](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return hierarchyBefore(engine_, a->gameObject(), b->gameObject());
  });
}

bool UiSystem::listStale() const {
  return listStale_ || listedOrder_ != engine_.orderVersion() || listedScreen_ != engine_.screenSize();
}

void UiSystem::refresh() {
  if (listStale()) {
    relist();
    return;
  }
  for (CanvasSpan& span : spans_) {
    span.canvas->place();  // marks the root when the screen or an ancestor moved it
    const GameObject& root = *span.canvas->gameObject();
    const GroupState outer = enclosing(root.parent());
    // An ancestor's turn leaves the root's own values as they are, yet turns everything on it.
    const Affine2 placed = root.transform().worldMatrix();
    if (span.first < span.end && (!(outer == span.outer) || !sameMap(placed, span.placed))) {
      span.outer = outer;
      span.placed = placed;
      markElement(build_, span.first);
    }
  }
  if (marked_.empty()) return;
  // An element is laid out and drawn again with everything below it, so a mark inside the span
  // of an earlier one is already covered.
  std::sort(marked_.begin(), marked_.end());
  redrawing_.clear();
  uint32_t covered = 0;
  for (uint32_t index : marked_) {
    if (index < covered) continue;
    redrawing_.push_back(index);
    covered = elements_[index].end;
  }
  marked_.clear();
  for (uint32_t index : redrawing_) layOut(index, elements_[index].end);
  for (uint32_t index : redrawing_) redraw(index, elements_[index].end);
  ++changes_;
}

void UiSystem::relist() {
  listStale_ = false;
  listedOrder_ = engine_.orderVersion();
  listedScreen_ = engine_.screenSize();
  if (++build_ == 0) build_ = 1;  // 0 stays "never listed"
  elements_.clear();
  spans_.clear();
  quads_.clear();
  marked_.clear();
  sortCanvases();
  for (Canvas* canvas : canvases_) canvas->place();
  for (Canvas* canvas : canvases_) {
    GameObject& root = *canvas->gameObject();
    const auto first = static_cast<uint32_t>(elements_.size());
    if (root.activeInHierarchy()) collect(root, root, first);
    spans_.push_back({canvas, first, static_cast<uint32_t>(elements_.size()), enclosing(root.parent()),
                      root.transform().worldMatrix()});
  }
  for (const CanvasSpan& span : spans_) layOut(span.first, span.end);
  for (const CanvasSpan& span : spans_) {
    for (uint32_t i = span.first; i < span.end; ++i) {
      Element& element = elements_[i];
      element.firstQuad = static_cast<uint32_t>(quads_.size());
      drawElement(i, element.parent == i ? span.outer : elements_[element.parent].groups, quads_);
      element.quadCount = static_cast<uint32_t>(quads_.size()) - element.firstQuad;
      element.marked = false;
    }
  }
  ++changes_;
}

void UiSystem::collect(GameObject& object, const GameObject& root, uint32_t parent) {
  const auto index = static_cast<uint32_t>(elements_.size());
  elements_.push_back(Element{.object = &object, .parent = parent, .end = index + 1});
  object.uiBuild_ = build_;
  object.uiNode_ = index;
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = *object.child(i);
    if (child.activeInHierarchy() && !isOtherCanvas(child, root)) collect(child, root, index);
  }
  elements_[index].end = static_cast<uint32_t>(elements_.size());
}

void UiSystem::layOut(uint32_t first, uint32_t end) {
  // Parents come before their children, so each element finds its parent's frame worked out.
  for (uint32_t i = first; i < end; ++i) {
    Element& element = elements_[i];
    // Marked first, so that the placement's own transform write does not mark it again.
    element.marked = true;
    if (element.parent == i) {  // a canvas's root, placed by its canvas
      element.frame = {engine_.config().referenceResolution};
      continue;
    }
    const Frame& parent = elements_[element.parent].frame;
    if (RectTransform* rect = element.object->getComponent<RectTransform>()) {
      rect->place(parent);
      element.frame = {rect->rectSize(parent), rect->pivot()};
    } else {
      element.frame = parent;
    }
  }
}

const UiSystem::CanvasSpan& UiSystem::spanOf(uint32_t index) const {
  return *std::find_if(spans_.begin(), spans_.end(),
                       [index](const CanvasSpan& span) { return index >= span.first && index < span.end; });
}

void UiSystem::redraw(uint32_t first, uint32_t end) {
  const uint32_t oldBegin = elements_[first].firstQuad;
  const uint32_t oldEnd = elements_[end - 1].firstQuad + elements_[end - 1].quadCount;
  fresh_.clear();
  const GroupState& outer = spanOf(first).outer;
  for (uint32_t i = first; i < end; ++i) {
    Element& element = elements_[i];
    const auto start = static_cast<uint32_t>(fresh_.size());
    drawElement(i, element.parent == i ? outer : elements_[element.parent].groups, fresh_);
    element.firstQuad = oldBegin + start;
    element.quadCount = static_cast<uint32_t>(fresh_.size()) - start;
    element.marked = false;
  }
  const auto oldCount = static_cast<int64_t>(oldEnd - oldBegin);
  const auto newCount = static_cast<int64_t>(fresh_.size());
  if (newCount == oldCount) {
    std::copy(fresh_.begin(), fresh_.end(), quads_.begin() + oldBegin);
    return;
  }
  quads_.erase(quads_.begin() + oldBegin, quads_.begin() + oldEnd);
  quads_.insert(quads_.begin() + oldBegin, fresh_.begin(), fresh_.end());
  const auto shift = static_cast<uint32_t>(newCount - oldCount);  // wraps for a shrink, as intended
  for (size_t i = end; i < elements_.size(); ++i) elements_[i].firstQuad += shift;
}

// Pointer ------------------------------------------------------------------------------------

GameObject* UiSystem::raycast(Vec2 screen) {
  refresh();
  return hitTest(screen);
}

GameObject* UiSystem::hitTest(Vec2 screen) {
  // The bars around the reference area hide whatever reaches into them.
  if (!engine_.renderer().viewport().contains(screen)) return nullptr;
  if (hitChanges_ == changes_ && hitPoint_ == screen) return hitTop_.get();
  const Vec2 world = screenToWorld(screen);
  GameObject* top = nullptr;
  // Topmost first: canvases from the last drawn, and in each the elements from the last drawn,
  // which puts children before their parent and later siblings before earlier ones.
  for (size_t s = spans_.size(); s-- > 0 && !top;) {
    for (uint32_t i = spans_[s].end; i-- > spans_[s].first;) {
      const Element& e = elements_[i];
      if (!e.takesPointer || !e.groups.blocksRaycasts) continue;
      // The box only rules out what is plainly elsewhere; the exact test decides, as it always did.
      if (world.x < e.boundsMin.x || world.x > e.boundsMax.x || world.y < e.boundsMin.y || world.y > e.boundsMax.y)
        continue;
      if (contains(*e.object, e.rect, world)) {
        top = e.object;
        break;
      }
    }
  }
  hitChanges_ = changes_;
  hitPoint_ = screen;
  hitTop_ = top;
  return top;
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
  refresh();
  list.quads.insert(list.quads.end(), quads_.begin(), quads_.end());
}

void UiSystem::placeQuad(DrawQuad& quad, const GameObject& object, Vec2 min, Vec2 max) const {
  Vec2 world[4];
  worldCorners(object, min, max, world);
  for (int k = 0; k < 4; ++k) quad.corners[k] = worldToScreen(world[k]);
}

void UiSystem::worldCorners(const GameObject& object, Vec2 min, Vec2 max, Vec2 (&out)[4]) {
  const Vec2 local[4] = {{min.x, max.y}, {max.x, max.y}, {max.x, min.y}, {min.x, min.y}};
  for (int k = 0; k < 4; ++k) {
    const Vec3 w = object.transform().transformPoint({local[k].x, local[k].y, 0});
    out[k] = {w.x, w.y};
  }
}

void UiSystem::measureBounds(Element& element, const Vec2 (&world)[4]) {
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (const Vec2& w : world) {
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  // A pixel and a little more: far beyond the rounding by which the exact test's inverse
  // mapping can differ from the forward one.
  const float pad = 1 + 1e-4f * std::max({std::abs(lo.x), std::abs(lo.y), std::abs(hi.x), std::abs(hi.y)});
  element.boundsMin = {lo.x - pad, lo.y - pad};
  element.boundsMax = {hi.x + pad, hi.y + pad};
}

void UiSystem::drawLabel(TextLabel& label, const Rect& rect, float alpha, std::vector<DrawQuad>& out) {
  if (!label.font()) label.setFont(defaultFont_);
  if (!label.font()) return;
  label.setRectSize(rect.size);
  const TextLayout& layout = label.layout();
  // Glyph positions run from the rectangle's top left corner, y down.
  const Vec2 topLeft{rect.min.x, rect.max().y};
  for (const GlyphQuad& glyph : layout.quads()) {
    if (glyph.source.width == 0 || glyph.source.height == 0) continue;
    DrawQuad quad;
    quad.image = engine_.renderer().glyphImages().page(label.font(), glyph.source.page);
    if (!quad.image) continue;
    quad.color = glyph.color;
    quad.color.a *= alpha;
    if (quad.color.a <= 0) continue;
    quad.u0 = glyph.source.x;
    quad.v0 = glyph.source.y;
    quad.u1 = static_cast<float>(glyph.source.x + glyph.source.width);
    quad.v1 = static_cast<float>(glyph.source.y + glyph.source.height);
    const Vec2 min{topLeft.x + glyph.position.x, topLeft.y - glyph.position.y - glyph.size.y};
    placeQuad(quad, *label.gameObject(), min, {min.x + glyph.size.x, topLeft.y - glyph.position.y});
    out.push_back(quad);
  }
}

void UiSystem::drawElement(uint32_t index, GroupState inherited, std::vector<DrawQuad>& out) {
  Element& element = elements_[index];
  GameObject& object = *element.object;
  element.groups = apply(object, inherited);
  // A root is a canvas, whose rectangle needs no parent's frame.
  const Frame& parent = element.parent == index ? element.frame : elements_[element.parent].frame;
  const bool hasRect = elementRect(object, parent, element.rect);
  element.takesPointer = hasRect && takesPointer(object);
  if (!hasRect) return;
  const Rect& r = element.rect;
  // The rectangle's corners serve every image on the object and the hit test's box.
  Vec2 world[4];
  worldCorners(object, r.min, r.max(), world);
  if (element.takesPointer) measureBounds(element, world);
  const Button* button = object.getComponent<Button>();
  const bool dimmed = button && live(*button) && !(button->interactable() && element.groups.interactable);
  for (const auto& c : object.components()) {
    const auto* image = c->as<Image>();
    if (!image || !live(*image)) continue;
    // Each factor is held to 0..1, as groups are: an image at alpha 2 inside a half-transparent
    // group draws half transparent.
    Color color = clamped(image->color());
    if (dimmed) color = tinted(color, Button::kDisabledTint);
    color.a *= element.groups.alpha;
    if (color.a <= 0) continue;
    DrawQuad quad;
    quad.color = color;
    if (const auto& sprite = image->sprite()) {
      const Sprite& s = *sprite;
      if (!s.image) continue;  // a picture that failed to load draws as nothing
      quad.image = s.image.get();
      quad.u0 = static_cast<float>(s.x);
      quad.v0 = static_cast<float>(s.y);
      quad.u1 = static_cast<float>(s.x + s.width);
      quad.v1 = static_cast<float>(s.y + s.height);
    }
    for (int k = 0; k < 4; ++k) quad.corners[k] = worldToScreen(world[k]);
    out.push_back(quad);
  }
  for (size_t i = 0; i < object.components().size(); ++i)
    if (auto* label = object.components()[i]->as<TextLabel>(); label && live(*label))
      drawLabel(*label, r, element.groups.alpha, out);
}

}  // namespace engine::ui
