#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/scene_pointer.h"
#include "engine/render/camera.h"
#include "support/ui_world.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using Journal = test::UiWorld::Journal;

// Writes "OBJECT.down", ".up" and ".click" for the scene presses it receives.
class PressProbe : public engine::Component, public engine::ScenePointerHandler {
 public:
  explicit PressProbe(Journal& journal) : journal_(journal) {}
  void onPointerDown() override { journal_.push_back(gameObject()->name() + ".down"); }
  void onPointerUp() override { journal_.push_back(gameObject()->name() + ".up"); }
  void onPointerClick() override { journal_.push_back(gameObject()->name() + ".click"); }

 private:
  Journal& journal_;
};

// A 200 × 100 screen over a camera at the origin showing 10 pixels per unit, so world (x, y) is
// screen (100 + 10x, 50 - 10y):
//   Door     world (0, 0), box 2 × 2, a probe                       screen (90..110, 40..60)
//   Room     world (5, 0), a probe; its child Knob has the box       screen (140..160, 40..60)
//   Plain    world (-5, 0), a box, no probe anywhere                 screen (40..60, 40..60)
//   Covered  world (0, 3.5), box 1 × 1, a probe, under the Cover image (screen 80..120, 5..25)
struct Presses : test::UiWorld {
  Presses() {
    scene.createObject("Camera")->addComponent<engine::Camera>()->orthographicSize = 5;
    collider("Door", {0, 0}, {2, 2}, true);
    GameObject* room = scene.createObject("Room");
    room->transform().setLocalPosition({5, 0, 0});
    room->addComponent<PressProbe>(journal);
    collider("Knob", {0, 0}, {2, 2}, false, room);
    collider("Plain", {-5, 0}, {2, 2}, false);
    collider("Covered", {0, 3.5f}, {1, 1}, true);
    box("Cover", nullptr, {0, 35}, {40, 20});
    frame();
  }

  GameObject* collider(const char* name, Vec2 at, Vec2 size, bool probe, GameObject* parent = nullptr) {
    GameObject* o = scene.createObject(name, parent);
    o->transform().setLocalPosition({at.x, at.y, 0});
    o->addComponent<engine::BoxCollider2D>()->size = size;
    if (probe) o->addComponent<PressProbe>(journal);
    return o;
  }

  void pressAndRelease(Vec2 down, Vec2 up) {
    moveTo(down);
    press();
    moveTo(up);
    release();
  }
};

struct PressCase {
  const char* what;
  Vec2 down, up;
  Journal expected;
};

class ScenePresses : public testing::TestWithParam<PressCase> {};

TEST_P(ScenePresses, ReachTheObjectUnderThePointer) {
  const PressCase& c = GetParam();
  Presses w;
  w.pressAndRelease(c.down, c.up);
  EXPECT_EQ(w.take(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScenePresses,
    testing::Values(PressCase{"press and release on it", {100, 50}, {105, 45}, {"Door.down", "Door.up", "Door.click"}},
                    PressCase{"released elsewhere: no click", {100, 50}, {150, 50}, {"Door.down", "Door.up"}},
                    PressCase{"released over an element: no click", {100, 50}, {100, 15}, {"Door.down", "Door.up"}},
                    PressCase{"bubbles to the ancestor with handlers",
                              {150, 50},
                              {150, 50},
                              {"Room.down", "Room.up", "Room.click"}},
                    PressCase{"a collider with no handler above it", {50, 50}, {50, 50}, {}},
                    PressCase{"under an element that blocks input", {100, 15}, {100, 15}, {}},
                    PressCase{"on nothing", {10, 90}, {10, 90}, {}}));

TEST(ScenePressHandlers, NeedAMainCameraAndAnEnabledHandler) {
  Presses w;
  w.scene.find("Door")->getComponent<PressProbe>()->setEnabled(false);
  w.pressAndRelease({100, 50}, {100, 50});
  w.scene.find("Camera")->setActive(false);
  w.pressAndRelease({150, 50}, {150, 50});
  EXPECT_EQ(w.take(), Journal{});
}

TEST(ScenePressHandlers, AnObjectDestroyedWhilePressedGetsNoRelease) {
  Presses w;
  w.moveTo({100, 50});
  w.press();
  w.engine.destroy(w.scene.find("Door"));
  w.release();
  EXPECT_EQ(w.take(), Journal{"Door.down"});
}

// On a screen twice as wide as the reference the area is pillarboxed: screen x 100..300 of 400,
// world (x, y) at screen (200 + 10x, 50 - 10y). A collider and an element that reach into the
// bars take nothing there, and still take presses inside.
TEST(ScenePressHandlers, TheBarsAroundTheReferenceAreaTakeNothing) {
  Presses w;
  w.engine.setScreenSize({400, 100});
  w.collider("Wide", {0, -4}, {40, 1}, true);            // screen y 85..95, far past both edges
  w.button("Overhang", nullptr, {-100, 30}, {100, 10});  // screen x 50..150, y 15..25
  w.frame();
  EXPECT_EQ(w.engine.ui().raycast({75, 20}), nullptr);
  EXPECT_EQ(w.engine.ui().raycast({125, 20}), w.scene.find("Canvas/Overhang"));
  EXPECT_EQ(w.engine.scenePresses().colliderAt({50, 90}), nullptr);
  EXPECT_EQ(w.engine.scenePresses().colliderAt({350, 90}), nullptr);
  EXPECT_EQ(w.engine.scenePresses().colliderAt({250, 90}), w.scene.find("Wide")->getComponent<engine::BoxCollider2D>());

  w.pressAndRelease({50, 90}, {50, 90});
  w.clickAt({75, 20});
  EXPECT_EQ(w.take(), Journal{});
  w.pressAndRelease({250, 90}, {250, 90});
  w.clickAt({125, 20});
  w.pressAndRelease({200, 50}, {200, 50});
  EXPECT_EQ(w.take(),
            (Journal{"Wide.down", "Wide.up", "Wide.click", "Overhang.click", "Door.down", "Door.up", "Door.click"}));
}

}  // namespace
