/*
 * Drives a puzzle of tiles that turn a quarter per click and then ask the manager whether each
 * listed tile is at its target angle. If so, the manager plays a sound, logs and runs onfinish,
 * all before the tile writes its own line. RotationWorld builds the scene, enters it and steps
 * once so that clicks work. The manager is reached through a static Instance that outlasts a
 * world, so the destructor clears it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzles/tile_rotator.h"
#include "game/puzzles/tile_rotator_manager.h"
#include "support/game_world.h"

namespace {

using Journal = std::vector<std::string>;

const std::string kClick = "PlaySound(Music/SE/sound_Click, 1)";
const std::string kCombine = "PlaySound(Music/SE/sound_combine, 1)";

// Writes "onfinish" into the journal when the manager's list runs it.
struct Finish {
  test::BusJournal* journal;
  void Run() { journal->add("onfinish"); }
};

struct Tile {
  int start, target;
  bool listed = true;  // in the manager's list
};

// A room "Panel" with a canvas of tiles T0, T1, … and, unless told otherwise, a manager object
// "Manager" whose list holds the listed tiles.
struct RotationWorld : test::GameWorld {
  Finish finish{&journal};

  // Says whether the manager object exists and whether it comes before or after the canvas among
  // the scene's roots, which matters because it leaves the scene while the scene wakes.
  enum class Manager { None, Last, First };

  explicit RotationWorld(std::vector<Tile> tiles, Manager where = Manager::Last)
      : GameWorld({"Panel", "Other"}, [](engine::Scene&) {}) {
    // The tiles and the manager's place are captured by value because the builder runs again when
    // a test enters Panel a second time, long after the constructor's arguments are gone.
    room("Panel", [this, tiles, where](engine::Scene& s) {
      // A manager placed before the panel moves its root away while the scene wakes.
      engine::GameObject* first = where == Manager::First ? s.createObject("Manager") : nullptr;
      engine::GameObject* canvas = s.createObject("Canvas");
      canvas->addComponent<engine::ui::Canvas>();
      std::vector<TileRotator*> listed;
      for (size_t i = 0; i < tiles.size(); ++i) {
        engine::GameObject* o = s.createObject("T" + std::to_string(i), canvas);
        o->addComponent<engine::ui::RectTransform>();
        o->addComponent<engine::ui::Image>();
        o->addComponent<engine::ui::Button>();
        auto* tile = o->addComponent<TileRotator>();
        tile->currentAngle = tiles[i].start;
        tile->targetAngle = tiles[i].target;
        if (tiles[i].listed) listed.push_back(tile);
      }
      // The tiles are already built at this point, so without a manager they can still be clicked.
      if (where == Manager::None) return;
      // The component is added after the tiles in both arrangements, since its list needs their
      // pointers. Only the object's place among the roots differs.
      auto* manager = (first ? first : s.createObject("Manager"))->addComponent<TileRotatorManager>();
      for (TileRotator* tile : listed) manager->tiles.emplace_back(tile);
      manager->onfinish.addListener(engine::Delegate<void()>::bind<&Finish::Run>(&finish));
    });
    room("Other", [](engine::Scene&) {});
    launch();
    enter("", "Panel");
    step();  // the tiles start and attach their turns to their buttons
    journal.take();
  }
  // Instance is static and would otherwise carry this world's manager into the next test. The body
  // runs before the engine in the base class is torn down.
  ~RotationWorld() { TileRotatorManager::Instance = nullptr; }

  engine::GameObject& tileObject(int i) const { return object("Panel/Canvas/T" + std::to_string(i)); }
  TileRotator& tile(int i) const { return *tileObject(i).getComponent<TileRotator>(); }
  void click(int i) { tileObject(i).getComponent<engine::ui::Button>()->onClick.invoke(); }
};

TEST(TileRotator, AClickTurnsAQuarterWithTheRemainderThatKeepsTheStartsSign) {
  struct Case {
    int start;
    std::vector<int> angles;  // after each of five clicks
  };
  // Each angle is (angle + 90) % 360 with the sign kept: -270 gives -180, and 270 gives 360 and so
  // 0. INT_MAX leaves 127 after division by 360, so one turn gives 217; adding 90 to it directly
  // would overflow an int.
  const Case cases[] = {
      {-270, {-180, -90, 0, 90, 180}}, {-180, {-90, 0, 90, 180, 270}},      {-90, {0, 90, 180, 270, 0}},
      {0, {90, 180, 270, 0, 90}},      {45, {135, 225, 315, 45, 135}},      {270, {0, 90, 180, 270, 0}},
      {360, {90, 180, 270, 0, 90}},    {INT_MAX, {217, 307, 37, 127, 217}},
  };
  for (const Case& c : cases) {
    // None of the listed angles is 1, so the target is not reached and completion does not
    // interfere.
    RotationWorld w({{c.start, 1}});
    for (int expected : c.angles) {
      w.click(0);
      EXPECT_EQ(w.tile(0).currentAngle, expected) << "start " << c.start;
      // The comparison is exact, so a negative angle has to read back as it was set, for example
      // -180 and not 180.
      EXPECT_EQ(w.tileObject(0).transform().localEulerAngles(), (engine::Vec3{0, 0, static_cast<float>(expected)}))
          << "the picture turns with the angle, start " << c.start;
    }
  }
}

TEST(TileRotator, TheLastTileOnTargetCompletesBeforeTheRotatorLineAndTheNextClickUndoesIt) {
  // T0 starts on its target and T1 is one turn short, so a single click on T1 takes it from 180 to
  // 270 and completes.
  RotationWorld w({{0, 0}, {180, 270}});
  w.click(1);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, kCombine, "log Game Complete!", "onfinish", "log Rotator!"}));
  // Turns T0 from 0 to 90. The next two clicks give 180 and 270, and the last one wraps to 0, its
  // target.
  w.click(0);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, "log Rotator!"}));
  // Back on target after three more turns: completion again, nothing was disabled.
  w.click(0);
  w.click(0);
  w.journal.take();
  w.click(0);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, kCombine, "log Game Complete!", "onfinish", "log Rotator!"}));
}

TEST(TileRotator, ATileOutsideTheListTurnsAndChecksButDoesNotCount) {
  // T1 is left out of the manager's list. Its click still runs the check, which fails because T0
  // is at 0; later T0 reaches 90 and completes although T1 is at 90 instead of 180.
  RotationWorld w({{0, 90}, {0, 180, false}});
  w.click(1);
  EXPECT_EQ(w.tile(1).currentAngle, 90);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, "log Rotator!"}));
  w.click(0);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, kCombine, "log Game Complete!", "onfinish", "log Rotator!"}))
      << "the unlisted tile is off its target, the listed one on it";
}

TEST(TileRotator, WithoutAManagerATurnSaysSoOnceAndStillTurns) {
  RotationWorld w({{0, 90}}, RotationWorld::Manager::None);
  // This click already brings the tile to its target of 90, yet nothing completes, as there is no
  // manager to check it.
  w.click(0);
  w.click(0);
  EXPECT_EQ(w.tile(0).currentAngle, 180);
  EXPECT_EQ(w.journal.take(),
            (Journal{kClick, "log TileRotator.TileRotatorManager.Instance is not assigned on Panel/Canvas/T0.",
                     "log Rotator!", kClick, "log Rotator!"}));
}

TEST(TileRotatorManager, TheFirstStaysWhileItsTilesLiveAndLaterOnesDestroyTheirObject) {
  RotationWorld w({{0, 90}});
  TileRotatorManager* first = TileRotatorManager::Instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->gameObject()->scene(), &w.engine->holdingScene()) << "it survives scene unloads";
  engine::GameObject* second = w.engine->findScene("Panel")->createObject("Second");
  // Added while the first manager's tiles are alive, so the newcomer gives way and its whole
  // object is destroyed, not just the component.
  second->addComponent<TileRotatorManager>();
  w.step();
  EXPECT_EQ(TileRotatorManager::Instance.get(), first);
  EXPECT_EQ(w.engine->findObject("Panel/Second"), nullptr);
}

TEST(TileRotatorManager, AManagerBeforeThePanelInItsSceneLeavesThePanelAwake) {
  // The manager's root leaves the scene while the roots are being woken. If the canvas behind it
  // were skipped for that reason, the click would not produce these lines.
  RotationWorld w({{0, 90}}, RotationWorld::Manager::First);
  w.click(0);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, kCombine, "log Game Complete!", "onfinish", "log Rotator!"}));
}

// A manager whose tiles went with their scene gives way: the second visit's manager, with its own
// tiles and callbacks, completes the puzzle exactly as on the first visit.
TEST(TileRotatorManager, ASecondVisitCompletesWithTheNewScenesManager) {
  RotationWorld w({{0, 90}});
  w.click(0);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, kCombine, "log Game Complete!", "onfinish", "log Rotator!"}));
  // Kept only to compare addresses; it must not be dereferenced after the scene changes, when the
  // old manager's object is destroyed.
  TileRotatorManager* first = TileRotatorManager::Instance.get();
  w.enter("Panel", "Other");
  w.enter("Other", "Panel");
  // These steps let the new tiles attach their clicks and the old manager's object go.
  w.step();
  w.step();
  TileRotatorManager* second = TileRotatorManager::Instance.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The one root left is the object of the new manager, which has moved here as the first one did.
  EXPECT_EQ(w.engine->holdingScene().roots().size(), 1u) << "the old manager's object is gone";
  EXPECT_EQ(w.tile(0).currentAngle, 0) << "the fresh scene starts at the authored angle";
  w.journal.take();
  w.click(0);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, kCombine, "log Game Complete!", "onfinish", "log Rotator!"}));
}

}  // namespace
