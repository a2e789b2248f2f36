/*
 * Computes rectangles from anchors and keeps the anchored position and the transform's local
 * position in step. Sizes come from climbing the parents until a canvas or the root supplies the
 * reference resolution. `place` writes the local position and remembers it in `placed_`;
 * `absorbMove` compares against that to find moves made directly on the transform, so it runs
 * before the anchored position is read, replaced or used.
 */
#include "engine/ui/rect_transform.h"

#include <simdjson.h>

#include "engine/reflect/codec.h"
#include "engine/reflect/json_file.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/registry.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_config.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Vec2 referenceSize(const GameObject& object) { return GameConfig::of(object.engine()).referenceResolution; }

// An object without a parent gets the reference resolution with the default centre pivot.
Frame parentFrame(const GameObject& object) {
  return object.parent() ? frameOf(*object.parent()) : Frame{referenceSize(object)};
}

}  // namespace

Frame frameOf(const GameObject& object) {
  // Tested first, so a rectangle transform on the canvas's own object has no say in its children's
  // frame.
  if (object.getComponent<Canvas>()) return {referenceSize(object)};
  if (const RectTransform* rect = object.getComponent<RectTransform>()) return {rect->rectSize(), rect->pivot()};
  return parentFrame(object);
}

Vec2 RectTransform::rectSize() const { return rectSize(parentFrame(*gameObject())); }

Vec2 RectTransform::rectSize(const Frame& parent) const {
  if (gameObject()->getComponent<Canvas>()) return referenceSize(*gameObject());
  // Anchors at 0 and 1 in a parent 800 wide with a size of -20 give a width of 780.
  return times(anchorMax_ - anchorMin_, parent.size) + size_;
}

Rect RectTransform::rect() const { return rect(parentFrame(*gameObject())); }

Rect RectTransform::rect(const Frame& parent) const {
  const Vec2 s = rectSize(parent);
  // A canvas ignores its own `pivot_` here, matching the centre pivot `frameOf` reports for it.
  const Vec2 p = gameObject()->getComponent<Canvas>() ? Vec2{0.5f, 0.5f} : pivot_;
  return {times(p, s) * -1.0f, s};
}

// The result counts from the parent's pivot. For an 800 by 600 parent with a centre pivot,
// `parentMin` is (-400, -300), so both anchors at (1, 1) give (400, 300), its upper right corner.
Vec2 RectTransform::anchorReference(const Frame& parent) const {
  const Vec2 parentMin = times(parent.pivot, parent.size) * -1.0f;
  const Vec2 anchor = anchorMin_ + times(anchorMax_ - anchorMin_, pivot_);
  return parentMin + times(anchor, parent.size);
}

// Does not place the element: the local position follows at the next `place`.
void RectTransform::assign(Vec2& slot, Vec2 value) {
  if (slot == value) return;
  slot = value;
  markObjectChanged();
}

void RectTransform::setAnchorMin(Vec2 anchor) { assign(anchorMin_, anchor); }

void RectTransform::setAnchorMax(Vec2 anchor) { assign(anchorMax_, anchor); }

void RectTransform::setPivot(Vec2 pivot) { assign(pivot_, pivot); }

void RectTransform::setSize(Vec2 size) { assign(size_, size); }

void RectTransform::absorbMove() {
  const Vec3 local = transform().localPosition();
  // Before the first `place` there is nothing to compare with, so a differing local position is
  // not taken for a move.
  if (isPlaced_ && (local.x != placed_.x || local.y != placed_.y)) {
    anchoredPosition_ = anchoredPosition_ + (Vec2{local.x, local.y} - placed_);
    // Keeps the same move from being added twice. If `placed_` is (10, 0) and the local position
    // (15, 0), the anchored position gains 5 once.
    placed_ = {local.x, local.y};
  }
}

Vec2 RectTransform::anchoredPosition() {
  absorbMove();
  return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  // Takes in any outstanding move first; otherwise the same step inside `place` would add it to
  // the new position.
  absorbMove();
  anchoredPosition_ = position;
  place();
}

void RectTransform::place() { place(parentFrame(*gameObject())); }

void RectTransform::place(const Frame& parent) {
  // A canvas's object is placed on the screen by its canvas, not by anchors.
  if (gameObject()->getComponent<Canvas>()) return;
  // Must come before `at` is computed, or a move made on the transform would be overwritten.
  absorbMove();
  const Vec2 at = anchorReference(parent) + anchoredPosition_;
  const Vec3 local = transform().localPosition();
  // Written only when it moves: every transform write makes the point query's cache stale.
  if (local.x != at.x || local.y != at.y) transform().setLocalPosition({at.x, at.y, local.z});
  placed_ = at;
  isPlaced_ = true;
}

void RectTransform::setScreenPosition(Vec2 screen) {
  const Vec3 world = transform().position();
  // Flips y, as the screen counts down and the world up: y 100 on a screen 1080 high becomes 980.
  // The anchored position picks the move up at the next `absorbMove`.
  transform().setPosition({screen.x, Renderer::of(engine()).screenSize().y - screen.y, world.z});
}

bool readRect(GameObject& object, const JsonValue& value, ReadContext& ctx) {
  if (value.type() != simdjson::dom::element_type::OBJECT) return failExpected(ctx, "an object", value);
  RectTransform* rect = object.getComponent<RectTransform>();
  if (!rect) rect = object.addComponent<RectTransform>();
  bool ok = true;
  // Keys that are absent leave their fields as they were.
  for (const auto& [key, member] : objectOf(value)) {
    Vec2* slot = key == "anchorMin"          ? &rect->anchorMin_
                 : key == "anchorMax"        ? &rect->anchorMax_
                 : key == "pivot"            ? &rect->pivot_
                 : key == "anchoredPosition" ? &rect->anchoredPosition_
                 : key == "size"             ? &rect->size_
                                             : nullptr;
    auto at = ctx.at(key);
    // `ok` stands last so that the remaining members are still read, and their errors reported,
    // after one fails.
    ok = (slot ? readValue(codecOf<Vec2>(), slot, member, ctx) : ctx.fail("unknown rect key " + quote(key))) && ok;
  }
  return ok;
}

void registerRectTransform(Registry& registry) {
  // The property names here must match the keys `readRect` compares, which likewise fails on an
  // unknown one.
  registry.objectKey(
      "rect", &readRect,
      R"({"type": "object", "description": "A rectangle transform: anchors and pivot in parts of the parent's size, position and size in reference pixels.",
                         "properties": {"anchorMin": {"$ref": "#/$defs/Vec2"}, "anchorMax": {"$ref": "#/$defs/Vec2"},
                                        "pivot": {"$ref": "#/$defs/Vec2"}, "anchoredPosition": {"$ref": "#/$defs/Vec2"},
                                        "size": {"$ref": "#/$defs/Vec2"}},
                         "additionalProperties": false})");
}

}  // namespace engine::ui
