// The aids the runner gives every game: the back key and the hints of what can be clicked.

#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/set_manager.h"
#include "game/game_components.h"
#include "support/game_world.h"
#include "support/render_world.h"

namespace {

using engine::Key;

TEST(BackKey, ClosesTheOpenPanelFirstAndInTheMenuAsksWhetherToQuit) {
  engine::GameObject* panel = nullptr;
  test::GameWorld w({}, [&panel](engine::Scene& s) {
    panel = s.createObject("Settings");
    s.createObject("SetManager")->addComponent<SetManager>()->setui = panel;
  });
  w.launch();
  addPlayerAids(w.engine);
  ASSERT_TRUE(w.engine.loadScene("Menu"));
  w.step();
  w.engine.setActiveScene(w.engine.findScene("Menu"));
  SetManager::instance->setStart();
  ASSERT_TRUE(panel->activeSelf());

  w.engine.input().pressKey(Key::Escape);
  w.step();
  EXPECT_FALSE(panel->activeSelf()) << "the settings panel closes";
  EXPECT_FALSE(w.engine.takeQuitQuestion()) << "one step back per press";

  w.engine.input().pressKey(Key::Escape);
  w.step();
  EXPECT_TRUE(w.engine.takeQuitQuestion()) << "nothing open in the menu: the player is asked";
  EXPECT_FALSE(w.engine.quitRequested()) << "asked, not quit";
}

TEST(SaveOnBackground, SavesAStorySceneButNeverTheMenu) {
  test::GameWorld w({"Room"}, [](engine::Scene& s) { s.createObject("Saves")->addComponent<SaveLoadManager>(); });
  w.room("Room", [](engine::Scene&) {});
  w.launch();
  addPlayerAids(w.engine);
  const std::filesystem::path save = w.folder.path() / "SAVE" / "data.sav";
  ASSERT_TRUE(w.engine.loadScene("Menu"));
  w.step();
  w.engine.setActiveScene(w.engine.findScene("Menu"));
  w.engine.backgrounded().raise();
  EXPECT_FALSE(std::filesystem::exists(save)) << "the menu would save the empty state of a launch";

  w.enter("Menu", "Room");
  w.journal.take();
  w.engine.backgrounded().raise();
  EXPECT_TRUE(std::filesystem::exists(save));
  EXPECT_EQ(w.journal.take(), std::vector<std::string>{"log Save success"});
}

// A camera showing 10 × 10 world units on a 100-pixel screen, a clickable item at (-2, 0) of
// 2 × 2 units and an untagged collider beside it.
struct HintWorld : test::RenderWorld {
  engine::BoxCollider2D* item = nullptr;
  HintWorld() {
    camera();
    engine::GameObject* key = scene.createObject("Key");
    key->setTag("Item");
    key->transform().setLocalPosition({-2, 0, 0});
    item = key->addComponent<engine::BoxCollider2D>();
    item->size = {2, 2};
    scene.createObject("Wall")->addComponent<engine::BoxCollider2D>();
    addPlayerAids(engine);
  }
  size_t quads() {
    frame();
    return engine.drawList().quads.size();
  }
};

TEST(ClickableHints, MarkEveryClickableColliderWhileHIsHeld) {
  HintWorld w;
  EXPECT_EQ(w.quads(), 0u);
  w.engine.input().holdKey(Key::H);
  ASSERT_EQ(w.quads(), 5u) << "a fill and four edges, for the item only";
  // The fill covers the item's box on the screen: x 20..40, y 40..60.
  const engine::DrawQuad& fill = w.engine.drawList().quads[0];
  EXPECT_EQ(fill.corners[0], (engine::Vec2{20, 40}));
  EXPECT_EQ(fill.corners[2], (engine::Vec2{40, 60}));
  EXPECT_LT(fill.color.a, 0.5f) << "soft: the picture shows through";
  EXPECT_EQ(w.quads(), 5u) << "held: still shown";

  w.item->setEnabled(false);
  EXPECT_EQ(w.quads(), 0u) << "a disabled collider is not clickable";
  w.item->setEnabled(true);
  w.engine.input().releaseKey(Key::H);
  EXPECT_EQ(w.quads(), 0u) << "let go: gone";
}

TEST(ClickableHints, FollowObjectsThatComeAndGo) {
  HintWorld w;
  w.engine.input().holdKey(Key::H);
  ASSERT_EQ(w.quads(), 5u);
  engine::GameObject* door = w.scene.createObject("Door");
  door->setTag("Teleport");
  door->addComponent<engine::BoxCollider2D>();
  EXPECT_EQ(w.quads(), 10u);
  w.engine.destroy(door);
  w.frame();
  w.item->gameObject()->setActive(false);
  EXPECT_EQ(w.quads(), 0u);
}

}  // namespace
