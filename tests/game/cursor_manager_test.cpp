#include "game/interaction/cursor_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/transition_manager.h"
#include "game/interaction/delete.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/interaction/teleport.h"
#include "game/inventory/inventory_manager.h"
#include "support/game_world.h"

namespace {

using Lines = std::vector<std::string>;

// The persistent scene holds the camera (the screen is 1920 x 1080 pixels over 10 world units),
// the cursor with its hand, the inventory, the transition manager and a bar strip along the
// bottom of the screen. The room places its objects side by side along y = 0, each with a unit
// collider; "UnderBar" lies below the bar strip.
struct CursorWorld : test::GameWorld {
  CursorManager* cursor = nullptr;
  engine::GameObject* hand = nullptr;
  std::shared_ptr<ItemDataList> catalogue = std::make_shared<ItemDataList>();

  // Tagged objects of the room, by the x of their collider's centre.
  struct Placed {
    const char* name;
    const char* tag;
    float x;
  };
  static constexpr Placed kPlaced[] = {
      {"Door", "Teleport", -8},        {"Key", "Item", -6},
      {"Lock", "Interactive", -4},     {"Cover", "Delete", -2},
      {"BareTeleport", "Teleport", 0}, {"BareItem", "Item", 2},
      {"BareLock", "Interactive", 4},  {"BareCover", "Delete", 6},
      {"Plain", "Untagged", 8},
  };

  explicit CursorWorld(bool withHand = true)
      : GameWorld({"Room", "Hall"}, [this, withHand](engine::Scene& s) {
          s.createObject("Camera")->addComponent<engine::Camera>();
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          s.createObject("TransitionManager")->addComponent<TransitionManager>()->fadeDuration = 0;
          auto* inventory = s.createObject("Inventory")->addComponent<InventoryManager>();
          inventory->itemData = catalogue;
          inventory->slotUI = s.createObject("Slot")->addComponent<SlotUI>();
          engine::GameObject* canvas = s.createObject("Canvas");
          canvas->addComponent<engine::ui::Canvas>();
          s.createObject("EventSystem")->addComponent<engine::ui::EventSystem>();
          engine::GameObject* bar = s.createObject("Bar", canvas);
          auto* barRect = bar->addComponent<engine::ui::RectTransform>();
          barRect->setSize({1920, 100});
          barRect->setAnchoredPosition({0, -490});
          bar->addComponent<engine::ui::Image>();
          hand = s.createObject("Hand", canvas);
          auto* handRect = hand->addComponent<engine::ui::RectTransform>();
          handRect->setSize({10, 10});
          hand->setActive(false);
          cursor = s.createObject("Cursor")->addComponent<CursorManager>();
          if (withHand) cursor->hand = handRect;
        }) {
    catalogue->itemDetailsList = {{ItemName::Heart, nullptr}, {ItemName::BoxKey, nullptr}};
    room("Room", [](engine::Scene& s) {
      auto place = [&](const char* name, const char* tag, engine::Vec3 at) {
        engine::GameObject* o = s.createObject(name);
        o->setTag(tag);
        o->transform().setLocalPosition(at);
        o->addComponent<engine::BoxCollider2D>();
        return o;
      };
      std::map<std::string_view, engine::GameObject*> placed;
      for (const Placed& p : kPlaced) placed[p.name] = place(p.name, p.tag, {p.x, 0, 0});
      Teleport* door = placed["Door"]->addComponent<Teleport>();
      door->sceneFrom = "Room";
      door->sceneToGO = "Hall";
      placed["Key"]->addComponent<Item>()->itemName = ItemName::Heart;
      placed["Lock"]->addComponent<Interactive>()->requireItem = ItemName::BoxKey;
      placed["Cover"]->setParent(s.createObject("Shelf"));
      placed["Cover"]->addComponent<Delete>();
      place("UnderBar", "Interactive", {0, -4.5f, 0})->addComponent<Interactive>();
    });
    room("Hall", [](engine::Scene&) {});
    launch();
    enter("", "Room");
    EventHandler::CallGameStateChangeEvent(GameState::GamePlay);
    journal.take();
  }

  engine::Vec2 screenOf(engine::Vec2 world) { return engine::Camera::main(*engine)->worldToScreen(world); }
  /// Presses and releases the pointer over the world point; returns the journal of both frames.
  Lines tapAt(engine::Vec2 world) {
    engine->input().movePointer(screenOf(world));
    engine->input().buttonDown();
    step();
    engine->input().buttonUp();
    step();
    return journal.take();
  }
  Lines tap(std::string_view name) {
    for (const Placed& p : kPlaced)
      if (p.name == name) return tapAt({p.x, 0});
    throw std::runtime_error("no placed " + std::string(name));
  }
  void hold(ItemName item) {
    static ItemDetails records[7];
    records[static_cast<int>(item)].itemName = item;
    EventHandler::CallItemSelectedEvent(&records[static_cast<int>(item)], true);
    journal.take();
  }
};

const std::string kClick = "PlaySound(Music/SE/sound_Click, 1)";

// What a tap on each kind of object does, empty-handed and holding an item the lock does not
// take: the held item changes nothing but the interactive object's call.
TEST(CursorDispatch, EachTagReachesItsComponentAndTheClickSoundPlaysWhereTheTagSaysSo) {
  struct Case {
    const char* object;
    bool holding;
    Lines journal;
  };
  const Case cases[] = {
      {"Key", false, {"PlaySound(Music/SE/sound_pickup, 1)", "log 增加物品", "UpdateUIEvent(Heart, 0)"}},
      {"Key", true, {"PlaySound(Music/SE/sound_pickup, 1)", "log 增加物品", "UpdateUIEvent(Heart, 0)"}},
      {"Lock", false, {kClick, "log 空点"}},
      {"Lock", true, {kClick}},
      {"Cover", false, {"log Delete"}},
      {"Cover", true, {"log Delete"}},
      {"BareTeleport", false, {kClick}},
      {"BareItem", false, {}},
      {"BareLock", false, {kClick}},
      {"BareLock", true, {kClick}},
      {"BareCover", false, {}},
      {"Plain", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + (c.holding ? " holding" : " empty-handed"));
    CursorWorld w;
    if (c.holding) w.hold(ItemName::Heart);
    EXPECT_EQ(w.tap(c.object), c.journal);
    EXPECT_EQ(w.hand->activeSelf(), c.holding) << "the held item stays held";
  }
}

// A puzzle piece that goes away when pressed, as a solved board does.
class VanishingPiece : public engine::Component, public engine::ScenePointerHandler {
 public:
  void onPointerDown() override { gameObject()->setActive(false); }
};

// The press the piece took is its alone: the lock it uncovers does not take it too.
TEST(CursorDispatch, APressAPieceTookDoesNotReachWhatTheVanishedPieceUncovers) {
  CursorWorld w;
  engine::GameObject* piece = w.engine->findScene("Room")->createObject("Piece");
  piece->transform().setLocalPosition({-4, 0, 0});
  piece->addComponent<engine::BoxCollider2D>();
  piece->addComponent<VanishingPiece>();
  w.step();
  EXPECT_EQ(w.tap("Lock"), Lines{});
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(w.tap("Lock"), (Lines{kClick, "log 空点"})) << "the next press reaches the lock";
}

TEST(CursorDispatch, TheKeyPickedUpLeavesTheSceneAndTheCoverHidesItsParent) {
  CursorWorld w;
  w.tap("Key");
  w.tap("Cover");
  EXPECT_FALSE(w.object("Room/Key").activeSelf());
  EXPECT_FALSE(w.object("Room/Shelf").activeSelf());
}

TEST(CursorDispatch, ATeleportTapPlaysTheClickAndTheGameMovesToItsScene) {
  CursorWorld w;
  EXPECT_EQ(w.tap("Door").front(), kClick);
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_EQ(w.engine->activeScene()->name(), "Hall");
}

TEST(CursorDispatch, TheRightItemHeldIsAcceptedAndTheHandEmpties) {
  CursorWorld w;
  w.hold(ItemName::BoxKey);
  const Lines journal = w.tap("Lock");
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), kClick);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "ItemUsedEvent(BoxKey)"), journal.end());
  EXPECT_TRUE(w.object("Room/Lock").getComponent<Interactive>()->isDone);
  EXPECT_FALSE(w.hand->activeSelf());
  w.tap("Lock");
  w.tap("Lock");
  EXPECT_EQ(w.tap("Lock"), (Lines{kClick, "log 空点"})) << "after the use the cursor is empty-handed";
}

TEST(CursorDispatch, NothingHappensOverTheBarNorWhereNoColliderIsNorWhileTheButtonStaysDown) {
  CursorWorld w;
  EXPECT_EQ(w.tapAt({0, -4.5f}), Lines{}) << "the bar strip covers the collider";
  EXPECT_EQ(w.tapAt({-7, 3}), Lines{}) << "no collider";
  w.engine->input().movePointer(w.screenOf({-4, 0}));
  w.engine->input().buttonDown();
  w.step();
  EXPECT_EQ(w.journal.take(), (Lines{kClick, "log 空点"}));
  for (int i = 0; i < 3; ++i) w.step();
  EXPECT_EQ(w.journal.take(), Lines{}) << "a held button does not repeat";
}

// On a screen narrower than the game's 16:9 the whole reference area shows, letterboxed: 1440
// pixels across at 81 pixels per unit, the area from screen y 195 to 1005. The lock's collider,
// moved to reach past the area's top edge (world y 5), takes taps inside it and none on the bar.
TEST(CursorDispatch, TheBarsAroundTheReferenceAreaReachNoSceneObject) {
  CursorWorld w;
  w.engine->setScreenSize({1440, 1200});
  w.object("Room/Lock").transform().setLocalPosition({-4, 5.4f, 0});
  w.step();
  EXPECT_NEAR(w.screenOf({-4, 5}).y, 195, 1e-3f);
  EXPECT_EQ(w.tapAt({-4, 5.6f}), Lines{}) << "on the bar";
  EXPECT_EQ(w.tapAt({-4, 4.95f}), (Lines{kClick, "log 空点"})) << "inside the area";
}

TEST(CursorDispatch, WithoutAnEventSystemTheBarDoesNotStopTheTap) {
  CursorWorld w;
  w.engine->destroy(&w.object("P/EventSystem"));
  w.step();
  EXPECT_EQ(w.tapAt({0, -4.5f}), (Lines{kClick, "log 空点"}));
}

TEST(CursorHand, FollowsThePointerWhileShownAndJumpsToItWhenShownAgain) {
  CursorWorld w;
  auto* rect = w.hand->getComponent<engine::ui::RectTransform>();
  const engine::Vec3 hidden = rect->transform().position();
  w.engine->input().movePointer({300, 200});
  w.step();
  EXPECT_EQ(rect->transform().position().x, hidden.x) << "a hidden hand is not moved";

  w.hold(ItemName::Heart);
  w.step();
  // User-interface world space has its origin at the bottom left; the pointer's at the top left.
  EXPECT_EQ(rect->transform().position().x, 300);
  EXPECT_EQ(rect->transform().position().y, 1080 - 200);
  w.engine->input().movePointer({500, 700});
  w.step();
  EXPECT_EQ(rect->transform().position().x, 500);
  EXPECT_EQ(rect->transform().position().y, 1080 - 700);

  EventHandler::CallItemSelectedEvent(nullptr, false);
  EXPECT_FALSE(w.hand->activeSelf());
  w.engine->input().movePointer({50, 60});
  w.step();
  EXPECT_EQ(rect->transform().position().x, 500);
}

// Nothing stays in the hand that the inventory does not hold: a new game and a continue replace
// the held list, and the menu is left only by one of them.
TEST(CursorHand, ANewGameAContinueAndTheMenuDropTheItemWhileAStorySceneKeepsIt) {
  struct Case {
    const char* name;
    void (*act)(CursorWorld&);
    bool held;
  };
  const Case cases[] = {
      {"new game", [](CursorWorld&) { EventHandler::CallStartNewGameEvent(1); }, false},
      {"continue", [](CursorWorld&) { InventoryManager::Instance()->RestoreGameData(GameSaveData{}); }, false},
      {"into the menu", [](CursorWorld& w) { w.enter("Room", "Menu"); }, false},
      {"into another story scene", [](CursorWorld& w) { w.enter("Room", "Hall"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CursorWorld w;
    w.hold(ItemName::Heart);
    c.act(w);
    EXPECT_EQ(w.hand->activeSelf(), c.held);
    EXPECT_EQ(w.engine->dumpFields().find("cursorItem")(), c.held ? nlohmann::ordered_json("Heart") : nullptr);
  }
}

TEST(CursorHand, AnUnsetHandIsReportedOnceAndTheCursorStillWorks) {
  CursorWorld w(false);
  ItemDetails heart{ItemName::Heart, nullptr};
  EventHandler::CallItemSelectedEvent(&heart, true);
  EventHandler::CallItemSelectedEvent(&heart, false);
  EventHandler::CallItemUsedEvent(ItemName::Heart);
  w.step();
  const Lines journal = w.journal.take();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "log CursorManager.hand is not assigned on P/Cursor."), 1);
  EXPECT_EQ(w.tap("Lock"), (Lines{kClick, "log 空点"}));
}

}  // namespace
