#pragma once

#include <memory>
#include <string>

#include "engine/assets/resource.h"
#include "engine/base/vec.h"
#include "engine/render/image.h"

namespace engine {

/// A picture to draw: a rectangle of an image with a pivot and a scale to world units.
struct Sprite : Resource {
  /// The resource name (the file name without folder and extension).
  std::string name;
  std::shared_ptr<const Image> image;
  /// The sprite's rectangle inside the image, in pixels (x, y from the top left).
  int x = 0, y = 0, width = 0, height = 0;
  /// The pivot as a fraction of the size, from the bottom left (0.5, 0.5 is the centre).
  Vec2 pivot{0.5f, 0.5f};
  /// How many pixels make one world unit.
  float pixelsPerUnit = 100;

  /// Size in world units.
  Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace engine
