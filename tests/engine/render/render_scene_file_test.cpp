/*
 * Loads whole scenes from fixture content and checks that rendering components get their fields,
 * pictures and callable methods from the scene file. The first test launches the engine, compares
 * components through the registry's JSON dump, calls methods by name and finally steps one frame.
 * The second captures the log to show that a corrupt picture is reported without stopping the
 * scene from loading.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "support/fixture_content.h"

namespace {

using json = nlohmann::json;

TEST(RenderSceneFile, ComponentFieldsAndPicturesComeFromTheSceneFile) {
  test::FixtureContent content({"Picture"});
  // Set before the launch, which loads the sprite; the sprite then reports this value as its
  // pixels per unit.
  content.resources.setPixelsPerUnit(64);
  ASSERT_TRUE(content.engine->launch());
  engine::GameObject* door = content.engine->findObject("Picture/Door");
  ASSERT_NE(door, nullptr);

  auto* renderer = door->getComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer && renderer->sprite);
  EXPECT_EQ(renderer->sprite->resourcePath(), "Sprites/dot");
  EXPECT_EQ(renderer->sprite->width, 2);
  EXPECT_EQ(renderer->sprite->pixelsPerUnit, 64);
  // Comparing whole objects also catches an extra or missing field, while key order does not
  // matter. Numbers compare by value, so 1 equals 1.0, but a fraction must match exactly: the
  // alpha is a float written out as a double.
  EXPECT_EQ(content.registry.dump(*renderer),
            json::parse(R"({"type": "SpriteRenderer", "enabled": true, "sprite": "Sprites/dot",
                            "color": [1, 0, 0, 0.501960813999176], "sortingOrder": 2})"));
  // `getComponent` also returns disabled components, which is why this collider can be dumped.
  EXPECT_EQ(content.registry.dump(*door->getComponent<engine::BoxCollider2D>()),
            json::parse(R"({"type": "BoxCollider2D", "enabled": false, "offset": [0, 0.25], "size": [2, 3]})"));
  const json fx = content.registry.dump(*door->getComponent<engine::ParticleEffect>());
  EXPECT_EQ(fx["rate"], 20);
  EXPECT_EQ(fx["playOnAwake"], false);
  EXPECT_EQ(fx["sortingOrder"], 3);
  EXPECT_NEAR(fx["size"].get<float>(), 0.2f, 1e-6f);
  const json camera = content.registry.dump(*engine::Camera::main(*content.engine));
  EXPECT_NEAR(camera["orthographicSize"].get<float>(), 3.6f, 1e-6f);

  std::string error;
  auto* effect = door->getComponent<engine::ParticleEffect>();
  EXPECT_FALSE(effect->isPlaying());
  // Component and method are looked up by their names as strings, and `std::nullopt` stands for a
  // call without an argument.
  ASSERT_TRUE(content.registry.call(*door, "ParticleEffect", "Play", std::nullopt, error)) << error;
  EXPECT_TRUE(effect->isPlaying());
  ASSERT_TRUE(content.registry.call(*door, "ParticleEffect", "Stop", std::nullopt, error)) << error;
  EXPECT_FALSE(effect->isPlaying());

  content.engine->step(1.0 / 60);
  // The one quad is the door's sprite. `Play` and `Stop` ran with no step between them, so no
  // particle was released.
  EXPECT_EQ(content.engine->drawList().quads.size(), 1u);
}

TEST(RenderSceneFile, ACorruptPictureIsOneLineNamingTheResourceAndTheSceneStillLoads) {
  test::FixtureContent content({"bad_broken_picture"});
  {
    engine::log::Capture capture;
    // An empty string means that the scene loaded: the bad picture costs a log line, not the
    // scene.
    EXPECT_EQ(content.loadError("bad_broken_picture"), "");
    ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
    EXPECT_NE(capture.text().find("Resources/Sprites/broken.png: not a readable PNG"), std::string::npos);
  }
  {
    // Building the scene again (the runner checks every scene before loading it) says nothing new.
    engine::log::Capture capture;
    EXPECT_EQ(content.loadError("bad_broken_picture"), "");
    EXPECT_TRUE(capture.lines().empty()) << capture.text();
  }

  // Loading directly is reported once more even though the scene checks already named the picture,
  // but the second of the two loads returns null silently.
  engine::log::Capture capture;
  EXPECT_EQ(content.resources.load<engine::Sprite>("Sprites/broken"), nullptr);
  EXPECT_EQ(content.resources.load<engine::Sprite>("Sprites/broken"), nullptr);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("Sprites/broken.png"), std::string::npos);
}

}  // namespace
