/*
 * Works out the colour a sprite is drawn with and describes the component's scene fields to the
 * registry.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/base/math.h"
#include "engine/reflect/registry.h"

namespace engine {

Color SpriteRenderer::tint() const {
  // Clamping comes before the product: a red of 2 times 0.5 gives 0.5, where clamping afterwards
  // would give 1.
  const Color c = clamped(color), m = clamped(materialColor);
  return {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
}

void registerSpriteRenderer(Registry& registry) {
  registry.component<SpriteRenderer>("SpriteRenderer")
      .field<&SpriteRenderer::sprite>("sprite", "The picture drawn at the object's place; none draws nothing.")
      .field<&SpriteRenderer::color>("color", "Tint multiplied with the picture.")
      .field<&SpriteRenderer::sortingOrder>(
          "sortingOrder", "Draw layer: higher orders draw over lower ones, equal ones in hierarchy order.");
}

}  // namespace engine
