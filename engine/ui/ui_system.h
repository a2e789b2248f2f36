#pragma once

#include <memory>
#include <vector>

#include "engine/base/affine2.h"
#include "engine/base/vec.h"
#include "engine/object/ref.h"
#include "engine/render/draw_layer.h"
#include "engine/render/draw_list.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Engine;
class Font;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class TextLabel;

/// The user-interface layer of one engine: lays out the enabled canvases, routes the pointer to
/// their elements in the pointer phase of the frame step, answers the pointer-over test and
/// appends the canvases' quads to the frame's draw list as a layer over the scene.
///
/// An element takes the pointer when it is an active object with a rectangle and an enabled
/// image whose `raycastTarget` is set, or an enabled pointer handler, and no enclosing group has
/// `blocksRaycasts` off. The topmost such element (latest in draw order) is the one under the
/// pointer.
///
/// Enter and exit go to every object the pointer came onto or left: the element under it and
/// its ancestors, up to the ancestor shared with the previous element. So moving from a
/// button's icon onto the button's own background neither exits nor re-enters the button.
/// Down, up and click go to the element under the pointer and bubble up to the first object
/// whose handlers take the event. Up goes to where the press went down; a click happens when
/// the press and the release find the same click handler.
///
/// The layer keeps what it worked out: the elements of every canvas in draw order, each with
/// its rectangle, its groups' combined state and its quads. An object that changes marks itself
/// (`GameObject::markChanged`: transform writes, component switches, the interface setters,
/// registry writes), and only marked elements and what lies below them are laid out and drawn
/// again; a frame in which nothing was marked reuses every quad. A change of the set or order
/// of objects (the engine's order version), of the canvases, of the screen or of the default
/// font lists the elements afresh. The pointer is hit-tested again only when it moved or an
/// element changed.
class UiSystem final : public DrawLayer {
 public:
  /// The engine's user-interface layer, for code that reaches it without including the engine.
  static UiSystem& of(Engine& engine);

  /// Registers itself as a draw layer of `engine`.
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// Pointer phase of the frame step: enter, exit, down, up and click for the elements (when an
  /// event system is enabled), then a press that no element takes, and every release, go to the
  /// scene through `Engine::scenePointer`.
  void routePointer();
  /// The pointer is over an element that takes it, and an event system is enabled. Within a
  /// frame step it answers from the step's pointer routing, as an event system does: one hit
  /// test per frame, however many components ask (a change they make shows from the next step).
  bool isPointerOverUI();
  /// Appends every enabled canvas's images and labels, canvas after canvas, parents before
  /// children and later siblings on top (on one object, its images before its labels).
  void appendTo(DrawList& list) override;
  /// The font of labels that name none (the game's, which the application loads).
  void setDefaultFont(std::shared_ptr<Font> font);
  /// The font of labels that name none, of both kinds (null until the application sets it).
  const std::shared_ptr<Font>& defaultFont() const { return defaultFont_; }

  /// Reference pixels to screen pixels: the largest scale that fits the reference resolution
  /// on the screen (the viewport's, which the scene shares).
  float canvasScale() const;
  /// A screen point (pixels, origin top left) in user-interface world space (origin bottom
  /// left, y up).
  Vec2 screenToWorld(Vec2 screen) const;
  /// The inverse of `screenToWorld`.
  Vec2 worldToScreen(Vec2 world) const;

  /// The element under a screen point, or null (whether or not an event system is enabled);
  /// null on the bars around the reference area.
  GameObject* raycast(Vec2 screen);

  /// A canvas was enabled (it calls this itself).
  void add(Canvas& canvas);
  /// A canvas was disabled.
  void remove(Canvas& canvas);
  /// A canvas's sorting order changed: the elements are listed afresh before their next use.
  void reorder() { listStale_ = true; }
  /// An event system was enabled (it calls this itself).
  void addEventSystem() { ++eventSystems_; }
  /// An event system was disabled.
  void removeEventSystem() { --eventSystems_; }
  /// The element at `index` of listing `build` changed (objects call this through
  /// `GameObject::markChanged`); nothing happens for a listing that is no longer the current one.
  void markElement(uint32_t build, uint32_t index);

 private:
  /// Opacity, interactability and input blocking as the enclosing groups leave them.
  struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool operator==(const GroupState&) const = default;
  };
  /// One active object below a canvas (its root included), in draw order.
  struct Element {
    GameObject* object = nullptr;
    uint32_t parent = 0;  // index of the enclosing element; the root's is its own
    uint32_t end = 0;     // one past the last element below it
    uint32_t firstQuad = 0, quadCount = 0;
    GroupState groups{};  // with its own groups applied
    Frame frame{};        // what its children are laid out in
    Rect rect{};
    bool takesPointer = false;
    bool marked = false;            // waits in `marked_`, or is being laid out
    Vec2 boundsMin{}, boundsMax{};  // world box around its rectangle, for the hit test
  };
  /// The elements of one canvas: `[first, end)`, the groups above its root and the root's
  /// local-to-world map, as its elements were last drawn.
  struct CanvasSpan {
    Canvas* canvas;
    uint32_t first, end;
    GroupState outer;
    Affine2 placed;
  };

  void refresh();
  bool listStale() const;
  void relist();
  void collect(GameObject& object, const GameObject& root, uint32_t parent);
  void layOut(uint32_t first, uint32_t end);
  void redraw(uint32_t first, uint32_t end);
  void drawElement(uint32_t index, GroupState inherited, std::vector<DrawQuad>& out);
  void drawLabel(TextLabel& label, const Rect& rect, float alpha, std::vector<DrawQuad>& out);
  void placeQuad(DrawQuad& quad, const GameObject& object, Vec2 min, Vec2 max) const;
  static void worldCorners(const GameObject& object, Vec2 min, Vec2 max, Vec2 (&out)[4]);
  static void measureBounds(Element& element, const Vec2 (&world)[4]);
  void sortCanvases();
  const CanvasSpan& spanOf(uint32_t index) const;
  GameObject* hitTest(Vec2 screen);
  void updateHover(GameObject* top);
  void buildChain(GameObject* top, std::vector<Ref<GameObject>>& chain) const;

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  int eventSystems_ = 0;

  // The listing and what was worked out for it.
  std::vector<Element> elements_;
  std::vector<CanvasSpan> spans_;
  std::vector<DrawQuad> quads_;   // every element's quads, in element order
  std::vector<uint32_t> marked_;  // elements marked since the last refresh
  std::vector<uint32_t> redrawing_;
  std::vector<DrawQuad> fresh_;  // a span's quads while it is drawn again
  uint32_t build_ = 0;           // the current listing's number; objects carry it
  bool listStale_ = true;
  uint64_t listedOrder_ = 0;
  Vec2 listedScreen_{};
  uint64_t changes_ = 0;  // counts refreshes that changed anything

  // The last hit test, reused while neither the point nor the elements changed.
  Vec2 hitPoint_{};
  uint64_t hitChanges_ = UINT64_MAX;
  Ref<GameObject> hitTop_;

  // The pointer routing's hit test, kept for the pointer-over test of the same frame step.
  uint64_t routedFrame_ = 0;
  Vec2 routedPointer_{};
  Ref<GameObject> routedTop_;
  std::vector<Ref<GameObject>> hovered_, nextHovered_;  // the element under the pointer and its ancestors
  Ref<GameObject> pressed_;                             // the element the press went down on
  Ref<GameObject> clickHandler_;                        // the object that would take its click
  std::shared_ptr<Font> defaultFont_;

  friend bool groupsAllowInteraction(const GameObject& object);
  static GroupState apply(const GameObject& object, GroupState groups);
  static GroupState enclosing(const GameObject* object);
};

/// Every enabled group on the object and its ancestors allows interaction.
bool groupsAllowInteraction(const GameObject& object);

}  // namespace engine::ui
