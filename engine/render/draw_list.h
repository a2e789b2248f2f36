#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/vec.h"
#include "engine/render/image.h"

namespace engine {

/// One textured (or plain) quad in screen pixels, the unit of drawing.
struct DrawQuad {
  /// The texture, or null for a quad of plain colour.
  const Image* image = nullptr;
  /// Source rectangle inside the image, in pixels.
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  /// Screen corners in pixels (origin top left): top left, top right, bottom right, bottom left.
  Vec2 corners[4];
  /// Multiplies the texture; alpha above 1 draws as opaque. An Alpha8 image tints by coverage.
  Color color;
};

/// What one frame draws, back to front: the scene's sprites through the main camera in sorting
/// order, then the canvases in order, then the bars around the reference area (see `Viewport`).
/// The engine builds it each frame; a backend only executes it, and headless tests read it.
struct DrawList {
  /// Clear colour of the frame (the main camera's background).
  Color background{0, 0, 0, 1};
  /// Screen size in pixels the list was built for.
  int width = 0, height = 0;
  std::vector<DrawQuad> quads;

  void clear() { quads.clear(); }
};

}  // namespace engine
