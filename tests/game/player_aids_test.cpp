// The aids the runner gives every game: the back key and the hints of what can be clicked.

#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/ui/button.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/set_manager.h"
#include "game/game_components.h"
#include "support/game_world.h"
#include "support/render_world.h"

namespace {

using engine::Key;

// A button on `panel` whose click runs GameObject.SetActive(false) on `target`.
engine::ui::Button* hidingButton(engine::Scene& scene, const engine::Registry& registry, const char* name,
                                 engine::GameObject* panel, engine::GameObject* target) {
  auto* button = scene.createObject(name, panel)->addComponent<engine::ui::Button>();
  const engine::ComponentType* objects = registry.findComponent("GameObject");
  // The call is put together from reflection data: the target, its type, the method found by name
  // and the argument false. The registry must already know GameObject, since the lookup result is
  // used without a check.
  button->onClick.setCalls({{target, objects, objects->findMethod("SetActive"), false}});
  return button;
}

TEST(BackKey, ClosesOneOpenPanelPerPressAndInTheMenuAsksWhetherToQuit) {
  // Declared before the world and so destroyed after it, because the buttons' calls are given
  // pointers obtained from this registry.
  engine::Registry registry;
  engine::registerEngineComponents(registry);
  engine::GameObject* settings = nullptr;
  test::GameWorld w({}, [&settings](engine::Scene& s) {
    settings = s.createObject("Settings");
    s.createObject("SetManager")->addComponent<SetManager>()->setui = settings;
  });
  w.launch();
  addPlayerAids(*w.engine);
  ASSERT_TRUE(w.engine->loadScene("Menu"));
  w.step();
  engine::Scene& menu = *w.engine->findScene("Menu");
  w.engine->setActiveScene(&menu);
  // A photo with its own close button, and a button elsewhere that hides something it is not on.
  engine::GameObject* photo = menu.createObject("Photo");
  hidingButton(menu, registry, "Close", photo, photo);
  engine::GameObject* lamp = menu.createObject("Lamp");
  hidingButton(menu, registry, "Switch", nullptr, lamp);
  // Opens the settings panel, so that two panels are open at once and the order in which they
  // close can be seen.
  SetManager::instance->setStart();
  ASSERT_TRUE(settings->activeSelf());

  struct Step {
    const char* what;
    bool photoOpen, settingsOpen, asked;
  };
  // All rows run in the same world, one press each, so every row starts from the state the
  // previous one left: photo and settings open, then settings alone, then nothing.
  for (const Step& step : {Step{"the photo closes through its own button", false, true, false},
                           Step{"then the settings panel", false, false, false},
                           Step{"nothing open in the menu: the player is asked", false, false, true}}) {
    // The key is only queued here; the step that follows lets the back key act on it.
    w.engine->input().pressKey(Key::Escape);
    w.step();
    EXPECT_EQ(photo->activeSelf(), step.photoOpen) << step.what;
    EXPECT_EQ(settings->activeSelf(), step.settingsOpen) << step.what;
    // Checked on every press, so a question that came too early, with a panel still open, fails in
    // its own row.
    EXPECT_EQ(w.engine->takeQuitQuestion(), step.asked) << step.what;
  }
  EXPECT_TRUE(lamp->activeSelf()) << "a button that closes no panel of its own is never pressed";
  EXPECT_FALSE(w.engine->quitRequested()) << "asked, not quit";
}

TEST(SaveOnBackground, SavesAStorySceneButNeverTheMenu) {
  // Room is built empty below, so the manager that saves is the one from this builder.
  test::GameWorld w({"Room"}, [](engine::Scene& s) { s.createObject("Saves")->addComponent<SaveLoadManager>(); });
  w.room("Room", [](engine::Scene&) {});
  w.launch();
  addPlayerAids(*w.engine);
  const std::filesystem::path save = w.folder.path() / "SAVE" / "data.sav";
  ASSERT_TRUE(w.engine->loadScene("Menu"));
  w.step();
  w.engine->setActiveScene(w.engine->findScene("Menu"));
  // The file is checked straight after raise(), with no step between, so the save has to happen
  // during the call itself.
  w.engine->backgrounded().raise();
  EXPECT_FALSE(std::filesystem::exists(save)) << "the menu would save the empty state of a launch";

  w.enter("Menu", "Room");
  // Drops what entering the room wrote, leaving only the line of the save.
  w.journal.take();
  w.engine->backgrounded().raise();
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
    // This collider has no tag, so it must add nothing to the quad count.
    scene.createObject("Wall")->addComponent<engine::BoxCollider2D>();
    addPlayerAids(engine);
  }
  // Draws a new frame on every call, so the count reflects the present keys and objects and not an
  // earlier drawing.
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
  // Ten pixels make one unit and the world's origin is at pixel 50. The item spans x from -3 to
  // -1, giving 20 to 40, and y from -1 to 1, giving 40 to 60. Corners 0 and 2 are diagonally
  // opposite.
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
  // Created while the key is already down, so the marked objects cannot be a list fixed at the
  // moment of the press. The second tag counts as clickable too, adding another five quads.
  engine::GameObject* door = w.scene.createObject("Door");
  door->setTag("Teleport");
  door->addComponent<engine::BoxCollider2D>();
  EXPECT_EQ(w.quads(), 10u);
  w.engine.destroy(door);
  // Gives the destruction a frame to take effect before the other object is switched off.
  w.frame();
  // Switches off the whole object, where the test above disables only the collider. Zero quads
  // then proves that both objects are gone from the hints.
  w.item->gameObject()->setActive(false);
  EXPECT_EQ(w.quads(), 0u);
}

}  // namespace
