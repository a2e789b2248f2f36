#pragma once

#include "engine/base/vec.h"

namespace engine {

/// Where the game's reference area lands on the screen. One policy holds for the whole frame,
/// scene and user interface alike: the reference area (the reference resolution's rectangle,
/// which the main camera's view and every canvas fill) is always shown whole, scaled to fit the
/// screen with its shape kept and centred. Where the screen's shape differs, bars fill the rest
/// (above and below, or left and right) in the main camera's background colour, drawn over
/// everything, and the pointer reaches nothing there.
struct Viewport {
  /// Top left corner in screen pixels (origin top left).
  Vec2 origin;
  /// Width and height in screen pixels.
  Vec2 size;
  /// Screen pixels per reference pixel.
  float scale = 1;

  /// The centre in screen pixels.
  Vec2 centre() const { return origin + size * 0.5f; }
  /// True when a screen point lies on the reference area (left and top edges in, right and
  /// bottom edges out, as pixels are covered).
  bool contains(Vec2 screen) const {
    return screen.x >= origin.x && screen.y >= origin.y && screen.x < origin.x + size.x && screen.y < origin.y + size.y;
  }
};

/// The viewport of a `reference` area on a `screen` (both in pixels). The axis that fits spans
/// the screen exactly; a reference without area fills the screen at scale 1.
Viewport fitViewport(Vec2 screen, Vec2 reference);

}  // namespace engine
