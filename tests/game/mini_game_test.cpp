/*
 * Checks how a passed mini-game is shown: its collider goes off, its sprite turns transparent and
 * its finish callbacks run. A pass reaches GameManager through the pass event or a restored
 * record, and entering the room applies the manager's entry to each MiniGame with that key. The
 * room is built anew on each entry while the manager persists, so the tests set the state first
 * and enter afterwards. The last two tests cover the book shelf in a small world of its own.
 */
#include "game/puzzles/mini_game.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_load_manager.h"
#include "game/puzzles/book_shelf_onfinish.h"
#include "support/game_world.h"

namespace {

// Counts the runs of the callback lists it is added to.
struct Counter {
  int runs = 0;
  void Run() { ++runs; }
  // The delegate holds a pointer to this counter, so the counter must stay in place while a
  // mini-game can still call it.
  engine::Delegate<void()> delegate() { return engine::Delegate<void()>::bind<&Counter::Run>(this); }
};

constexpr engine::Color kOpaque{1, 1, 1, 1};
constexpr engine::Color kGone{1, 1, 1, 0};

// The persistent scene with the game manager, and a room of mini-games.
struct MiniGameWorld : test::GameWorld {
  // Fields are given by position: {"Lock", "S1_Lock", true, false} is a passed puzzle without a
  // collider. Several objects may share one key.
  struct Placed {
    std::string object, key;
    bool isPass = false;
    bool withCollider = true;
  };

  GameManager* game = nullptr;
  Counter finished;

  explicit MiniGameWorld(std::initializer_list<Placed> list)
      : GameWorld({"Room"}, [this](engine::Scene& s) {
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          game = s.createObject("GameManager")->addComponent<GameManager>();
        }) {
    // The builder runs again on each entry, after the constructor's initializer_list has ended, so
    // it keeps its own vector.
    room("Room", [this, placed = std::vector<Placed>(list)](engine::Scene& s) {
      for (const Placed& p : placed) {
        engine::GameObject* o = s.createObject(p.object);
        if (p.withCollider) o->addComponent<engine::BoxCollider2D>();
        o->addComponent<engine::SpriteRenderer>();
        MiniGame* m = o->addComponent<MiniGame>();
        m->gameName = p.key;
        m->isPass = p.isPass;
        // Every copy of the room adds the same counter, so runs adds up over all loads of a test.
        m->OnGameFinish.addListener(finished.delegate());
      }
    });
    // Launching comes last: the builders write to members such as game, which must be initialized
    // by then, and the room has to be known.
    launch();
  }

  // The record points to a local map, so the pointer is good only during the RestoreGameData call.
  void store(const std::string& key, bool passed) {
    OrderedDict<std::string, bool> stored;
    stored[key] = passed;
    GameSaveData record;
    record.miniGameStateDict = &stored;
    game->RestoreGameData(record);
  }
  MiniGame& miniGame(std::string_view name) const {
    return *object("Room/" + std::string(name)).getComponent<MiniGame>();
  }
  // Only for objects placed with a collider; the pointer is not checked.
  bool tappable(std::string_view name) const {
    return object("Room/" + std::string(name)).getComponent<engine::BoxCollider2D>()->enabled();
  }
  engine::Color colour(std::string_view name) const {
    return object("Room/" + std::string(name)).getComponent<engine::SpriteRenderer>()->color;
  }
};

TEST(MiniGameAfterLoad, AnEntryDecidesAndNoEntryLeavesTheAuthoredState) {
  struct Case {
    const char* what;
    std::optional<bool> entry;  // none: the manager has no entry for the key
    bool authored;
    bool isPass, tappable;
    engine::Color colour;
    int finishRuns;
  };
  // In the second case isPass is true, yet the puzzle stays tappable and opaque with no callback:
  // without an entry the load runs no pass steps. An entry of false clears the authored pass
  // instead.
  const Case cases[] = {
      {"no entry, authored open", std::nullopt, false, false, true, kOpaque, 0},
      {"no entry, authored passed: left as authored", std::nullopt, true, true, true, kOpaque, 0},
      {"entry true", true, false, true, false, kGone, 1},
      {"entry false (from a save) overrides an authored pass", false, true, false, true, kOpaque, 0},
  };
  for (const Case& c : cases) {
    MiniGameWorld w({{"Lock", "S1_Lock", c.authored}});
    if (c.entry) w.store("S1_Lock", *c.entry);
    w.enter("", "Room");
    EXPECT_EQ(w.miniGame("Lock").isPass, c.isPass) << c.what;
    EXPECT_EQ(w.tappable("Lock"), c.tappable) << c.what;
    EXPECT_EQ(w.colour("Lock"), c.colour) << c.what;
    EXPECT_EQ(w.finished.runs, c.finishRuns) << c.what;
  }
}

TEST(MiniGameAfterLoad, SameKeyBothPassAndKeysDifferingInCaseAreOtherPuzzles) {
  MiniGameWorld w({{"A", "S1_Box"}, {"B", "S1_Box"}, {"C", "s1_box"}});
  EventHandler::CallGamePassEvent("S1_Box");
  EventHandler::CallGamePassEvent("S1_Box");
  w.enter("", "Room");
  EXPECT_FALSE(w.tappable("A"));
  EXPECT_FALSE(w.tappable("B"));
  EXPECT_TRUE(w.tappable("C"));
  EXPECT_FALSE(w.miniGame("C").isPass);
  // One run each for A and B; the repeated event does not run the callbacks a second time.
  EXPECT_EQ(w.finished.runs, 2);
}

TEST(MiniGameAfterLoad, APassRecordedBeforeIsShownOnEveryLoadUntilANewGame) {
  MiniGameWorld w({{"Lock", "S1_Lock"}});
  EventHandler::CallGamePassEvent("S1_Lock");
  w.enter("", "Room");
  EXPECT_FALSE(w.tappable("Lock"));
  w.enter("Room", "Room");
  EXPECT_FALSE(w.tappable("Lock")) << "a fresh copy of the room shows the pass again";
  EventHandler::CallStartNewGameEvent(1);
  w.enter("Room", "Room");
  EXPECT_TRUE(w.tappable("Lock"));
  EXPECT_EQ(w.colour("Lock"), kOpaque);
  // The first two entries run the callback once each. The new game clears the pass, so the third
  // adds nothing.
  EXPECT_EQ(w.finished.runs, 2);
}

TEST(MiniGameUpdate, NotPassedDoesNothingAndRepeatingAPassRepeatsTheSteps) {
  MiniGameWorld w({{"Lock", "S1_Lock"}});
  w.enter("", "Room");
  MiniGame& m = w.miniGame("Lock");
  m.UpdateMiniGameState();
  EXPECT_TRUE(w.tappable("Lock"));
  EXPECT_EQ(w.finished.runs, 0);
  m.isPass = true;
  m.UpdateMiniGameState();
  m.UpdateMiniGameState();
  EXPECT_FALSE(w.tappable("Lock"));
  EXPECT_EQ(w.colour("Lock"), kGone);
  // The steps are not guarded against repetition: two calls on a passed game run the callbacks
  // twice, so listeners must bear that.
  EXPECT_EQ(w.finished.runs, 2);
}

TEST(MiniGameUpdate, AMissingColliderLogsOnceAndTheRestGoesOn) {
  MiniGameWorld w({{"Lock", "S1_Lock", true, false}});
  w.enter("", "Room");
  // Empties the journal of startup and load lines, so that the comparison below sees only what the
  // two updates log.
  w.journal.take();
  MiniGame& m = w.miniGame("Lock");
  m.UpdateMiniGameState();
  m.UpdateMiniGameState();
  EXPECT_EQ(w.journal.take(), std::vector<std::string>{"log MiniGame.BoxCollider2D is not assigned on Room/Lock."});
  EXPECT_EQ(w.colour("Lock"), kGone);
  EXPECT_EQ(w.finished.runs, 2);
}

// A shelf with `places` children, each with a collider, and the real book beside it.
struct ShelfWorld {
  test::CodeScenes scenes;
  // The engine is built with scenes, so scenes must be declared before it.
  engine::Engine engine{test::settingsWithScenes({"P"}), scenes};
  BookShelfOnfinish* shelf = nullptr;
  engine::GameObject* realbook = nullptr;
  std::vector<engine::BoxCollider2D*> colliders;

  explicit ShelfWorld(size_t places) {
    scenes.add("P", [this, places](engine::Scene& s) {
      realbook = s.createObject("RealBook");
      engine::GameObject* shelfObject = s.createObject("Shelf");
      for (size_t i = 0; i < places; ++i)
        colliders.push_back(
            s.createObject("Place" + std::to_string(i), shelfObject)->addComponent<engine::BoxCollider2D>());
      // realbook is assigned after the component is added, so hiding the book relies on the wake
      // step running once the scene is built.
      shelf = shelfObject->addComponent<BookShelfOnfinish>();
      shelf->realbook = realbook;
    });
    engine.launch();
  }
};

TEST(BookShelfOnfinish, WakeHidesTheBookFinishingTwiceDisablesTheFirstFivePlacesAndShowsIt) {
  ShelfWorld w(6);
  EXPECT_FALSE(w.realbook->activeSelf());
  w.shelf->onbookfinish();
  w.shelf->onbookfinish();
  // Only the first five places, 0 to 4, are disabled; the sixth keeps its collider on.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(w.colliders[i]->enabled(), i == 5) << "place " << i;
  EXPECT_TRUE(w.realbook->activeSelf());
}

TEST(BookShelfOnfinish, TooFewPlacesLogOnceAndTheBookStillShows) {
  // The capture starts before the world, so the single expected line also shows that launching
  // logs nothing.
  engine::log::Capture log;
  ShelfWorld w(3);
  w.shelf->onbookfinish();
  w.shelf->onbookfinish();
  ASSERT_EQ(log.lines().size(), 1u) << log.text();
  EXPECT_NE(log.lines()[0].text.find("on P/Shelf"), std::string::npos);
  EXPECT_TRUE(w.realbook->activeSelf());
}

}  // namespace
