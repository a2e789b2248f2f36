#include "engine/render/viewport.h"

namespace engine {

Viewport fitViewport(Vec2 screen, Vec2 reference) {
  if (reference.x <= 0 || reference.y <= 0) return {{}, screen, 1};
  const float across = screen.x / reference.x, down = screen.y / reference.y;
  // The fitting side takes the screen's own length, not reference × scale, so that rounding
  // never leaves a sliver of bar (or a pointer on the screen's edge outside the area).
  if (across <= down) {
    const float height = reference.y * across;
    return {{0, (screen.y - height) / 2}, {screen.x, height}, across};
  }
  const float width = reference.x * down;
  return {{(screen.x - width) / 2, 0}, {width, screen.y}, down};
}

}  // namespace engine
