/*
 * Checks the camera's mapping between world units and screen pixels, the choice of the main
 * camera, and the screen point that stands for an object. Each test builds its own RenderWorld and
 * adds cameras to it. The conversions run in both directions over screens of the reference's
 * shape, wider and narrower; the screen centres then rest on the same mapping through the main
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/screen_centre.h"
#include "support/render_world.h"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// One point seen from both sides. The orthographic size is half the view's height in world units:
// size 5 on a screen 100 pixels high gives 100 / 10 = 10 pixels per unit. World y grows upwards,
// pixel y downwards.
struct Conversion {
  Vec3 cameraAt;
  float orthographicSize;
  Vec2 screen, reference;
  Vec2 world;
  Vec2 pixels;
};

class CameraConversion : public testing::TestWithParam<Conversion> {};

TEST_P(CameraConversion, WorldToScreenAndBack) {
  const Conversion& c = GetParam();
  test::RenderWorld w(c.reference);
  w.engine.setScreenSize(c.screen);
  Camera* camera = w.camera(c.cameraAt, c.orthographicSize);
  expectNear(camera->worldToScreen(c.world), c.pixels);
  expectNear(camera->screenToWorld(c.pixels), c.world);
  // The round trip uses the camera's own pixels, not the table's, so it checks that the two
  // conversions undo each other.
  expectNear(camera->screenToWorld(camera->worldToScreen(c.world)), c.world);
}

// In the pillarboxed rows the view is 600 pixels wide on a screen of 800, leaving 100 on each
// side: x -2.5 lands at 400 - 2.5 * 120 = 100, the view's left edge.
INSTANTIATE_TEST_SUITE_P(Table, CameraConversion,
                         testing::Values(
                             // The camera's position is the screen centre; y flips.
                             Conversion{{0, 0, -10}, 5, {100, 100}, {100, 100}, {0, 0}, {50, 50}},
                             Conversion{{0, 0, -10}, 5, {100, 100}, {100, 100}, {5, 5}, {100, 0}},
                             Conversion{{0, 0, -10}, 5, {100, 100}, {100, 100}, {-5, -5}, {0, 100}},
                             // The screen's shape is the reference's: the height fixes the scale (1080 / 10).
                             Conversion{{2, 1, 0}, 5, {1920, 1080}, {1920, 1080}, {2, 1}, {960, 540}},
                             Conversion{{2, 1, 0}, 5, {1920, 1080}, {1920, 1080}, {3, 2}, {1068, 432}},
                             Conversion{{2, 1, 0}, 5, {1920, 1080}, {1920, 1080}, {2 - 960 / 108.0f, 1}, {0, 540}},
                             // Wider than the reference: the view keeps its height, pillarboxed (600 / 5 per unit).
                             Conversion{{0, 0, 0}, 2.5f, {800, 600}, {100, 100}, {1, -1}, {520, 420}},
                             Conversion{{0, 0, 0}, 2.5f, {800, 600}, {100, 100}, {-2.5f, 2.5f}, {100, 0}},
                             // Narrower (4:3 for a 16:9 reference): the whole reference width shows, letterboxed.
                             // The view is 1024 × 576 pixels from y 96, 57.6 pixels per unit.
                             Conversion{{0, 0, 0}, 5, {1024, 768}, {1920, 1080}, {0, 0}, {512, 384}},
                             Conversion{{0, 0, 0}, 5, {1024, 768}, {1920, 1080}, {-80 / 9.0f, 5}, {0, 96}},
                             Conversion{{0, 0, 0}, 5, {1024, 768}, {1920, 1080}, {80 / 9.0f, -5}, {1024, 672}}));

// The first in order of creation wins, not the last one enabled: switching the first camera back
// on takes the role from the one that held it.
TEST(Camera, TheMainCameraIsTheFirstEnabledOneOnAnActiveObject) {
  test::RenderWorld w;
  EXPECT_EQ(Camera::main(w.engine), nullptr);
  Camera* off = w.camera();
  Camera* hidden = w.camera();
  Camera* second = w.camera();
  off->setEnabled(false);
  hidden->gameObject()->setActive(false);
  EXPECT_EQ(Camera::main(w.engine), second);
  off->setEnabled(true);
  EXPECT_EQ(Camera::main(w.engine), off);
}

TEST(ScreenCentre, IsTheColliderCentreElseTheSpriteCentreThroughTheCamera) {
  test::RenderWorld w;
  engine::GameObject* door = w.scene.createObject("Door");
  door->transform().setLocalPosition({1, 1, 0});
  door->transform().setLocalScale({2, 2, 1});
  door->addComponent<engine::SpriteRenderer>()->sprite = test::RenderWorld::sprite(4, 4);
  // The offset is scaled with the object: 0.5 * 2 puts the collider's centre one unit above the
  // door, at (1, 2). With 10 pixels per unit round (50, 50) that is pixel (60, 30).
  door->addComponent<engine::BoxCollider2D>()->offset = {0, 0.5f};
  engine::GameObject* picture = w.scene.createObject("Picture");
  picture->transform().setLocalPosition({-1, 0, 0});
  // Anchored at the middle of its lower edge, so the sprite's centre lies half a unit above the
  // object: (-1, 0.5), which is pixel (40, 45).
  picture->addComponent<engine::SpriteRenderer>()->sprite = test::RenderWorld::sprite(1, 1, {0.5f, 0});
  engine::GameObject* empty = w.scene.createObject("Empty");

  EXPECT_EQ(engine::screenCentreOf(*door), std::nullopt);  // no camera yet
  w.camera();
  expectNear(engine::screenCentreOf(*door).value(), {60, 30});
  expectNear(engine::screenCentreOf(*picture).value(), {40, 45});
  // With neither collider nor sprite there is no centre, even though a camera is there now.
  EXPECT_EQ(engine::screenCentreOf(*empty), std::nullopt);
  // A disabled collider is not what the player taps; the sprite is.
  door->getComponent<engine::BoxCollider2D>()->setEnabled(false);
  // The sprite's centre is the door's own position (1, 1), so the point drops from 30 to 40.
  expectNear(engine::screenCentreOf(*door).value(), {60, 40});
}

}  // namespace
