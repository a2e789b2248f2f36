/*
 * Checks that SetManager hides its panel at startup, shows it on request and shakes its own object
 * without leaving it displaced. SetWorld launches a one-scene engine and keeps raw pointers to the
 * objects its builder creates, so they are usable only while that engine and those objects live.
 * Opening, through SetDrag or setStart(), starts a position shake and a rotation shake, which the
 * tests follow by stepping frames of 0.1 s and counting the tweens on the manager's object.
 */
#include "game/flow/set_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/object/transform.h"
#include "game/flow/set_drag.h"
#include "support/code_scenes.h"

namespace {

// Records whether the settings panel was active while its scene woke.
class PanelWitness : public engine::Component {
 public:
  bool wokeActive = false;

 protected:
  // The flag stays false if this never runs, so a true value proves both that the panel woke and
  // that it was active then.
  void awake() override { wokeActive = gameObject()->activeInHierarchy(); }
};

// Scene "P": the shaken object "Settings" at (10, 20, 0) with the manager, its panel (authored
// inactive) with a witness, and a control with `SetDrag`. Frames last 0.1 s.
struct SetWorld {
  // Declared before the engine, so capturing has begun by launch and ends only after the engine is
  // gone.
  engine::log::Capture log;
  test::CodeScenes scenes;
  std::unique_ptr<engine::Engine> engine;
  SetManager* manager = nullptr;
  engine::GameObject* panel = nullptr;
  PanelWitness* witness = nullptr;
  SetDrag* drag = nullptr;

  SetWorld() {
    scenes.add("P", [this](engine::Scene& s) {
      engine::GameObject* settings = s.createObject("Settings");
      settings->transform().setLocalPosition({10, 20, 0});
      panel = s.createObject("Panel", settings);
      panel->setActive(false);
      witness = panel->addComponent<PanelWitness>();
      manager = settings->addComponent<SetManager>();
      manager->setui = panel;
      drag = s.createObject("Gear")->addComponent<SetDrag>();
    });
    engine = std::make_unique<engine::Engine>(test::settingsWithScenes({"P"}), scenes);
    EXPECT_TRUE(engine->launch());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(0.1);
  }
  engine::Transform& shaken() { return manager->transform(); }
};

// The panel is authored inactive, yet it is active right after launch. The first frame hides it
// again, by which time its components have woken.
TEST(SetManager, ThePanelWakesWithTheSceneAndIsHiddenBeforeTheFirstFrame) {
  SetWorld w;
  EXPECT_EQ(SetManager::instance.get(), w.manager);
  EXPECT_TRUE(w.panel->activeSelf());
  w.frames(1);
  EXPECT_FALSE(w.panel->activeSelf());
  EXPECT_TRUE(w.witness->wokeActive);
}

TEST(SetManager, SetDragShowsThePanelAndBothShakesEndWhereTheyBegan) {
  SetWorld w;
  w.frames(1);
  w.drag->setdrag();
  EXPECT_TRUE(w.panel->activeSelf());
  // At 0.5 s both shakes are running. The limits below are 0.1 units and 3 degrees, plus a little
  // slack for float rounding.
  w.frames(5);
  const engine::Vec3 moved = w.shaken().localPosition();
  const engine::Vec3 turned = w.shaken().localEulerAngles();
  EXPECT_TRUE(moved.x != 10 || moved.y != 20);
  EXPECT_TRUE(turned.x != 0 || turned.y != 0 || turned.z != 0);
  EXPECT_LE(std::abs(moved.x - 10), 0.1f + 1e-5f);
  EXPECT_LE(std::abs(turned.z), 3 + 1e-4f);
  w.frames(6);  // the rotation shake (1 s) is over, the position shake (2 s) still runs
  EXPECT_EQ(w.shaken().localEulerAngles(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(w.engine->tweens().count(w.manager->gameObject()), 1);
  // This brings the total to 2.1 s after opening, just past the end of the position shake.
  w.frames(10);
  EXPECT_EQ(w.shaken().localPosition(), (engine::Vec3{10, 20, 0}));
  EXPECT_EQ(w.engine->tweens().count(w.manager->gameObject()), 0);
}

// The second call comes 0.3 s into the first pair of shakes. The object is back at its authored
// position at once and two tweens are counted, not four. Had the new shake started from the shaken
// position, it would have come to rest there.
TEST(SetManager, OpeningAgainWhileShakingStartsTwoMoreWithoutDrifting) {
  SetWorld w;
  w.frames(1);
  w.manager->setStart();
  w.frames(3);
  w.manager->setStart();
  EXPECT_EQ(w.shaken().localPosition(), (engine::Vec3{10, 20, 0}));
  EXPECT_EQ(w.engine->tweens().count(w.manager->gameObject()), 2);
  w.frames(25);
  EXPECT_EQ(w.shaken().localPosition(), (engine::Vec3{10, 20, 0}));
  EXPECT_EQ(w.shaken().localEulerAngles(), (engine::Vec3{0, 0, 0}));
}

// Sets up its own scene because SetWorld always assigns a panel.
TEST(SetManager, WithoutAPanelOneLineAndTheShakeStillRuns) {
  test::CodeScenes scenes;
  engine::log::Capture log;
  SetManager* manager = nullptr;
  scenes.add("P", [&manager](engine::Scene& s) { manager = s.createObject("Settings")->addComponent<SetManager>(); });
  engine::Engine engine(test::settingsWithScenes({"P"}), scenes);
  ASSERT_TRUE(engine.launch());
  engine.step(0.1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "SetManager: setui is not assigned.");
  manager->setStart();
  EXPECT_EQ(engine.tweens().count(manager->gameObject()), 2);
}

}  // namespace
