#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_layer.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_images.h"
#include "engine/render/viewport.h"

namespace engine {

class Camera;
class Component;
class Engine;

/// Builds the frame's draw list (the frame step's draw phase): clear to the main camera's
/// background, the scene's sprites and particle effects through the main camera in sorting
/// order then hierarchy order (sprite renderers, particle effects and scene labels share one
/// order), then each registered draw layer in registration order, and last the bars around the
/// viewport in the background colour (opaque), so that nothing shows outside the reference area.
/// Without a main camera the scene draws nothing, but the layers still draw.
class Renderer {
 public:
  /// The engine's renderer, for code that reaches it without including the engine.
  static Renderer& of(Engine& engine);

  /// The renderer of `engine`'s loaded scenes (the engine owns one).
  explicit Renderer(Engine& engine) : engine_(engine) {}

  /// Rebuilds the draw list for the current state of the loaded scenes.
  void build();
  /// The list the last `build` made.
  const DrawList& drawList() const { return list_; }
  DrawList& drawList() { return list_; }

  /// Where the reference area lands on the screen this frame (see `Viewport`): the one transform
  /// the camera, the canvases and the pointer share.
  Viewport viewport() const;
  /// The size in pixels of the screen it draws on (the window's, or the headless screen's).
  Vec2 screenSize() const;
  /// The first enabled camera on an active object, in hierarchy order, or null.
  Camera* mainCamera();
  /// An enabled camera joins the list it chooses the main camera from; a disabled one leaves it.
  void addCamera(Camera& camera);
  void removeCamera(Camera& camera);

  /// Adds a layer drawn over the scene, after the layers added before it.
  void addLayer(DrawLayer& layer);
  /// Removes a layer (nothing happens for one that was not added).
  void removeLayer(DrawLayer& layer);
  /// The glyph pages of every label's font as images, shared by the scene and the layers.
  GlyphImages& glyphImages() { return glyphImages_; }

 private:
  enum class Kind : uint8_t { Sprite, Particles, Label };
  struct Item {
    Component* component;  // of the class `kind` names
    Kind kind;
    int order;     // sorting order, read each frame
    int sequence;  // hierarchy position
  };

  void refresh();

  Engine& engine_;
  DrawList list_;
  std::vector<DrawLayer*> layers_;
  GlyphImages glyphImages_;
  // The scene's drawables in hierarchy order, collected again only when the hierarchy changes. `items_` keeps last
  // frame's drawing order, so sorting it again is one pass when no sorting order changed.
  std::vector<Item> items_;
  // The enabled cameras, in hierarchy order once `mainCamera` has ordered them.
  std::vector<Camera*> cameras_;
  bool camerasOrdered_ = true;
  uint64_t orderVersion_ = UINT64_MAX;
};

}  // namespace engine
