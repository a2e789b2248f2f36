#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/code_scenes.h"

namespace test {

/// An engine with one code-built scene, a 100 × 100 pixel screen (and reference resolution,
/// unless a test asks for another) and helpers for the pieces that draw: a camera at the origin
/// showing 10 × 10 world units (10 pixels per unit).
struct RenderWorld {
  CodeScenes scenes;
  engine::Engine engine;
  engine::Scene& scene = engine.createScene("Test");

  explicit RenderWorld(engine::Vec2 reference = {100, 100}) : engine(settings(reference), scenes) {
    engine.setScreenSize({100, 100});
  }

  static engine::EngineSettings settings(engine::Vec2 reference) {
    engine::EngineSettings s = settingsWithScenes({});
    s.game.referenceResolution = reference;
    return s;
  }

  void frame() { engine.step(1.0 / 60); }

  engine::Camera* camera(engine::Vec3 position = {}, float orthographicSize = 5) {
    engine::GameObject* o = scene.createObject("Camera");
    o->transform().setLocalPosition(position);
    auto* c = o->addComponent<engine::Camera>();
    c->orthographicSize = orthographicSize;
    return c;
  }

  /// A sprite of `width` × `height` world units at one pixel per unit, pivot `pivot`, over a
  /// plain white picture.
  static std::shared_ptr<const engine::Sprite> sprite(int width, int height, engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto image = std::make_shared<engine::Image>();
    image->width = width;
    image->height = height;
    image->pixels.assign(static_cast<size_t>(width) * height * 4, 255);
    auto s = std::make_shared<engine::Sprite>();
    s->name = "white";
    s->image = image;
    s->width = width;
    s->height = height;
    s->pivot = pivot;
    s->pixelsPerUnit = 1;
    return s;
  }
};

}  // namespace test
