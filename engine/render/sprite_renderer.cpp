#include "engine/render/sprite_renderer.h"

#include "engine/reflect/registry.h"

namespace engine {

Color SpriteRenderer::tint() const {
  return {color.r * materialColor.r, color.g * materialColor.g, color.b * materialColor.b, color.a * materialColor.a};
}

void registerSpriteRenderer(Registry& registry) {
  registry.component<SpriteRenderer>("SpriteRenderer")
      .field<&SpriteRenderer::sprite>("sprite")
      .field<&SpriteRenderer::color>("color")
      .field<&SpriteRenderer::sortingOrder>("sortingOrder");
}

}  // namespace engine
