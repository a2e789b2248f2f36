#pragma once

#include "engine/base/vec.h"
#include "engine/object/component.h"
#include "engine/reflect/json_value.h"

namespace engine {
class ReadContext;
class Registry;
}  // namespace engine

namespace engine::ui {

/// An axis-aligned rectangle in an element's own space (y up): its lower left corner and size.
struct Rect {
  /// The lower left corner.
  Vec2 min;
  /// Width and height.
  Vec2 size;
  /// The upper right corner.
  Vec2 max() const { return min + size; }
};

/// Size and pivot of the rectangle that an object's children are laid out in.
struct Frame {
  /// Width and height.
  Vec2 size;
  /// The point children's local positions count from, as a fraction of the size.
  Vec2 pivot{0.5f, 0.5f};
};

/// The rectangle of a user-interface object, laid out inside its parent's rectangle (a canvas's
/// is the game's reference resolution). The object's own transform supplies local scale and
/// rotation about z; its local position is where the layout puts the pivot, relative to the
/// parent's pivot.
///
/// The anchored position is the truth and the local position follows it. Code and tweens may
/// also move the local position (or the world position, as the held-item pointer does); the
/// next read of the anchored position, or the next layout, takes that move over into it. That
/// keeps both ways of moving an element working, and keeps anchored elements in place when
/// their parent's size changes.
///
/// User-interface world space is screen pixels with the origin at the bottom left, y up.
class RectTransform : public Component {
 public:
  /// Lower left anchor, as fractions of the parent's rectangle.
  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 anchor);
  /// Upper right anchor, as fractions of the parent's rectangle.
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 anchor);
  /// The point the rectangle is placed, scaled and rotated by, as a fraction of its size.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  /// Added to the anchors' span to make the rectangle's size; with anchors together (the usual
  /// case) it is the size.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

  /// The pivot's offset from the anchors' reference point (the point of the anchor area at the
  /// pivot's fractions).
  Vec2 anchoredPosition();
  void setAnchoredPosition(Vec2 position);

  /// The rectangle's actual size in its own units.
  Vec2 rectSize() const;
  /// The rectangle in its own space, the pivot at the origin.
  Rect rect() const;
  /// The same two inside `parent`, the frame of the object's parent, when the caller already
  /// knows it (the layer's layout works out parents before children).
  Vec2 rectSize(const Frame& parent) const;
  Rect rect(const Frame& parent) const;
  /// Moves the element so that its pivot lies under `screen` (pixels, origin top left, as the
  /// pointer reports it).
  void setScreenPosition(Vec2 screen);

  /// Puts the local position where the anchored position says (the layer's layout runs it for
  /// every element it lays out again).
  void place();
  /// The same inside `parent`, the frame of the object's parent.
  void place(const Frame& parent);

 protected:
  void awake() override { place(); }

 private:
  friend bool readRect(GameObject&, const JsonValue&, ReadContext&);

  Vec2 anchorReference(const Frame& parent) const;
  void absorbMove();
  void assign(Vec2& slot, Vec2 value);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_{100, 100};
  Vec2 anchoredPosition_{};
  Vec2 placed_{};  // the local position `place` last wrote
  bool isPlaced_ = false;
};

/// The frame of `object`: a canvas's is the reference resolution (pivot at the centre), a
/// rectangle transform's is its rectangle, and an object without one passes its parent's on.
Frame frameOf(const GameObject& object);

/// Reads the "rect" block of a scene object ({anchorMin, anchorMax, pivot, anchoredPosition,
/// size}) into a rectangle transform it adds.
bool readRect(GameObject& object, const JsonValue& value, ReadContext& ctx);
/// Makes scene files accept the "rect" block.
void registerRectTransform(Registry& registry);

}  // namespace engine::ui
