#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Something that draws over the scene, such as the user-interface layer: registered on the
/// engine, asked each frame (in registration order, after the scene's sprites) to append its
/// quads to the frame's draw list.
class DrawLayer {
 public:
  virtual ~DrawLayer() = default;
  /// Appends this layer's quads, back to front, in screen pixels.
  virtual void appendTo(DrawList& list) = 0;
};

}  // namespace engine
