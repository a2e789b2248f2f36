/*
 * Plays the tile-swapping puzzles (book picture, box and colour picture) in a small two-room world
 * and checks what they do from the outside. SwapWorld builds the room from a Layout, enters it and
 * empties the journal into `loaded`, so a test body sees only what its own taps cause. Taps go to
 * a tile's OnValueChanged, and the started puzzle answers with log lines, sounds and events that
 * must match the journal in exact order. Reflection gives access to state that the classes keep
 * private. The last tests check class registration and tiles that outlive their puzzle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/render/scene_text_label.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_load_manager.h"
#include "game/game_components.h"
#include "game/puzzles/jig_saw_manager.h"
#include "game/puzzles/jig_saw_puzzle.h"
#include "game/puzzles/jig_saw_puzzle_box.h"
#include "game/puzzles/jig_saw_puzzle_color.h"
#include "game/puzzles/mini_game.h"
#include "game/puzzles/position_controller.h"
#include "support/game_world.h"

namespace {

using namespace Varnholt::Knotwork;
using Journal = std::vector<std::string>;

// The journal line for the second tap of a pair, even when both taps hit one tile. A first tap
// does not produce it.
const std::string kPress = "PlaySound(Music/SE/sound_puzzlepress, 1)";
// The journal line for a solved puzzle. It comes after the unlock log line and before the pass
// event and OnFinish.
const std::string kCombine = "PlaySound(Music/SE/sound_combine, 1)";

// The game's registry: tests set the tiles' private, scene-set numbers through it, as a scene
// file does.
const engine::Registry& registry() {
  // The constructor registers everything, so the static below is complete as soon as it exists. It
  // is built on the first call and then shared by the tests in this file.
  struct GameRegistry : engine::Registry {
    GameRegistry() {
      engine::registerEngineComponents(*this);
      registerGameComponents(*this);
    }
  };
  static const GameRegistry reg;
  return reg;
}

// Returns void because gtest's ASSERT macros need that. A failed assert leaves only this helper:
// the test is marked failed, but the caller goes on with the field not set as asked.
void setField(engine::Component& c, std::string_view field, const nlohmann::json& value) {
  std::string error;
  ASSERT_TRUE(registry().setField(c, field, value, error)) << error;
}

// Uses EXPECT, since ASSERT cannot stand in a function that returns a value. After a failed read
// the caller still gets a json value, so a second mismatch may follow the first error.
nlohmann::json field(const engine::Component& c, std::string_view name) {
  nlohmann::json out;
  std::string error;
  EXPECT_TRUE(registry().getField(c, name, out, error)) << error;
  return out;
}

// Each puzzle kind takes its own record type, but all of them carry the key in gameName. That key
// is what appears inside GamePassEvent(...).
template <typename Record>
std::shared_ptr<Record> record(std::string key) {
  auto r = std::make_shared<Record>();
  r->gameName = std::move(key);
  return r;
}

// Listener for the puzzle's OnFinish. It writes into the world's journal, so the place of the
// callback among sounds and events can be checked. The journal is borrowed, not owned.
struct Finish {
  test::BusJournal* journal;
  void Run() { journal->add("OnFinish"); }
};

enum class Kind { Picture, Box, Color };

// The tests fill this by position, as in {{2, 1}, "12", Kind::Box, true}, so reordering or
// inserting fields changes what those lists mean. The later switches are set by name on a copy.
struct Layout {
  // One tile is made for each entry, and tile i gets values[i].
  std::vector<int> values;
  // The tile numbers joined in their solved order. Tests that must stay unsolved use "999", which
  // tiles 1, 2, 3 cannot form.
  std::string correct;
  Kind kind = Kind::Picture;
  // Read only for Kind::Box.
  bool isover = false;
  bool labels = true;
  bool record = true;
  // When false, the starter of a picture still exists but has no puzzle to start. The other kinds
  // have no starter.
  bool manager = true;
  bool withMiniGame = false;
};

// The persistent scene with the save manager and the game manager; a room "Room" with the
// board "Board" (tiles T0, T1, … as its children, tile i at x = i), the labels "Hint" and
// "Unlock" (hidden), and the puzzle "Puzzle" (with its starter, for the book picture). With
// `withMiniGame`, the object "Mini" stands for the puzzle under its key "S1_Swap".
struct SwapWorld : test::GameWorld {
  // The journal belongs to a base class, which is constructed before this member, so its address
  // is ready here. The puzzle's delegate points at this object, so it must stay in place.
  Finish finish{&journal};
  Journal loaded;

  explicit SwapWorld(Layout layout)
      : GameWorld({"Room", "Hall"}, [](engine::Scene& s) {
          s.createObject("SaveLoadManager")->addComponent<SaveLoadManager>();
          s.createObject("GameManager")->addComponent<GameManager>();
        }) {
    // The layout is captured by value because the room can be built after this constructor has
    // returned, as when a test leaves Room and comes back.
    room("Room", [this, layout](engine::Scene& s) { build(s, layout); });
    room("Hall", [](engine::Scene&) {});
    launch();
    journal.take();  // the game's start-up: the menu music
    enter("", "Room");
    step();  // start: tiles take their numbers, the starter starts the picture
    // What entering the room and the first step produced, kept apart for tests about starting.
    // Taking it also leaves the journal empty for the test body.
    loaded = journal.take();
  }

  void build(engine::Scene& s, const Layout& layout) {
    engine::GameObject* board = s.createObject("Board");
    std::vector<PositionController*> tiles;
    // Tiles join the board and the `tiles` list in the same order, so at the start a tile's
    // sibling index equals its list position. The puzzle relies on that match when it is tapped,
    // as the stray-object test shows.
    for (size_t i = 0; i < layout.values.size(); ++i) {
      engine::GameObject* o = s.createObject("T" + std::to_string(i), board);
      o->transform().setLocalPosition({static_cast<float>(i), 0, 0});
      o->addComponent<engine::BoxCollider2D>();
      auto* tile = o->addComponent<PositionController>();
      setField(*tile, "value", layout.values[i]);
      tiles.push_back(tile);
    }
    engine::GameObject* hint = s.createObject("Hint");
    // Both labels start hidden, so a label found active later was shown by the puzzle and not by
    // the scene.
    hint->setActive(false);
    engine::GameObject* unlock = s.createObject("Unlock");
    unlock->setActive(false);
    auto* hintLabel = hint->addComponent<engine::SceneTextLabel>();
    auto* unlockLabel = unlock->addComponent<engine::SceneTextLabel>();
    engine::GameObject* o = s.createObject("Puzzle");
    // Generic because the three puzzle classes share these members but not the type of gameData.
    // Each call below passes the record type that fits its puzzle.
    auto fill = [&](auto* puzzle, auto gameData) {
      for (PositionController* tile : tiles) puzzle->tiles.emplace_back(tile);
      if (layout.labels) {
        puzzle->hintText = hintLabel;
        puzzle->unlockText = unlockLabel;
      }
      if (layout.record) puzzle->gameData = gameData;
      puzzle->correctString = layout.correct;
      puzzle->OnFinish.addListener(engine::Delegate<void()>::bind<&Finish::Run>(&finish));
    };
    switch (layout.kind) {
      case Kind::Picture: {
        auto* puzzle = o->addComponent<JigSawPuzzle>();
        fill(puzzle, record<GameBookS_SQ>("S1_Swap"));
        // Weeks 0 and 1 are the valid indexes. The puzzle starts with the S1_Swap record from fill
        // and changes to one of these only through SetGameWeeekData.
        puzzle->gameDataArray = {record<GameBookS_SQ>("Week0"), record<GameBookS_SQ>("Week1")};
        auto* starter = s.createObject("Starter")->addComponent<JigSawManager>();
        // The reference is given by object name, as in a scene file, and points at the "Puzzle"
        // object created above.
        if (layout.manager) setField(*starter, "JigSawPuzzle", {{"ref", "Puzzle"}});
        break;
      }
      case Kind::Box: {
        auto* puzzle = o->addComponent<JigSawPuzzleBox>();
        fill(puzzle, record<GameBox_SQ>("S1_Swap"));
        // Set while the room is being built, so the value is already there when the scene-load
        // event starts the box.
        puzzle->isover = layout.isover;
        break;
      }
      case Kind::Color:
        fill(o->addComponent<JigSawPuzzleColor>(), record<GameColor_SQ>("S1_Swap"));
        break;
    }
    if (layout.withMiniGame) {
      engine::GameObject* mini = s.createObject("Mini");
      mini->addComponent<engine::BoxCollider2D>();
      mini->addComponent<engine::SpriteRenderer>();
      // The same key as the puzzle's record. It links the pass reported by the puzzle to this
      // object on the next visit.
      mini->addComponent<MiniGame>()->gameName = "S1_Swap";
    }
  }

  // Looked up anew on each call, so after a return to the room it finds the newly built puzzle.
  // Tests that need a member of one class cast the result, which is valid only for the matching
  // Kind.
  Puzzles& puzzle() const { return *object("Room/Puzzle").getComponent<Puzzles>(); }
  engine::GameObject& tileObject(int i) const { return object("Room/Board/T" + std::to_string(i)); }
  // Calls the tile's handler directly, with no pointer input or collider involved. The index is
  // part of the tile's name, so tap(0) means T0 wherever T0 stands now.
  void tap(int i) { tileObject(i).getComponent<PositionController>()->OnValueChanged(); }
  // The tiles' names in the board's child order.
  std::string order() const {
    // Each name is followed by a space, the last one too, so expected strings look like "T0 T1 ".
    std::string out;
    const engine::GameObject& board = object("Room/Board");
    for (size_t i = 0; i < board.childCount(); ++i) out += board.child(i)->name() + " ";
    return out;
  }
  nlohmann::json state(std::string_view name) const { return field(puzzle(), name); }
};

TEST(SwapPuzzle, TheSwapRule) {
  struct Case {
    const char* what;
    std::vector<int> values;
    std::string correct;
    // Tiles by name, not by position. With values 1, 2, 3 the taps 0, 2, 0, 1 first give T2 T1 T0;
    // then T0 at position 2 and T1 at position 1 change places, giving T2 T0 T1 and the string
    // "312".
    std::vector<int> taps;
    Journal journal;
    std::string order;   // the board's children after the taps
    // Rebuilt on every tap from the numbers in list order, with nothing between them. Swapped
    // tiles 12, 1 give "1" + "12" and swapped tiles 2, 11 give "11" + "2", so both match "112".
    std::string result;  // resultString after the taps
  };
  const Case cases[] = {
      {"the first tap of a pair moves nothing and plays nothing",
       {1, 2, 3},
       "999",
       {0},
       {"log T0 is pressed"},
       "T0 T1 T2 ",
       "123"},
      {"a pair exchanges places and list entries",
       {1, 2, 3},
       "999",
       {0, 2},
       {"log T0 is pressed", "log T2 is pressed", kPress},
       "T2 T1 T0 ",
       "321"},
      {"the same tile twice plays the sound and changes nothing",
       {1, 2, 3},
       "999",
       {1, 1},
       {"log T1 is pressed", "log T1 is pressed", kPress},
       "T0 T1 T2 ",
       "123"},
      {"i with j, then j with i, restores the arrangement",
       {1, 2, 3},
       "999",
       {0, 2, 2, 0},
       {"log T0 is pressed", "log T2 is pressed", kPress, "log T2 is pressed", "log T0 is pressed", kPress},
       "T0 T1 T2 ",
       "123"},
      {"a later pair names the tiles where they stand now",
       {1, 2, 3},
       "999",
       {0, 2, 0, 1},
       {"log T0 is pressed", "log T2 is pressed", kPress, "log T0 is pressed", "log T1 is pressed", kPress},
       "T2 T0 T1 ",
       "312"},
      {"an authored solution completes on the very first tap",
       {1, 2},
       "12",
       {1},
       {"log T1 is pressed", "log Lock Unlocked!", kCombine, "GamePassEvent(S1_Swap)", "OnFinish"},
       "T0 T1 ",
       "12"},
      {"numbers join without separators: 1 and 12",
       {12, 1},
       "112",
       {0, 1},
       {"log T0 is pressed", "log T1 is pressed", kPress, "log Lock Unlocked!", kCombine, "GamePassEvent(S1_Swap)",
        "OnFinish"},
       "T1 T0 ",
       "112"},
      {"numbers join without separators: 11 and 2",
       {2, 11},
       "112",
       {0, 1},
       {"log T0 is pressed", "log T1 is pressed", kPress, "log Lock Unlocked!", kCombine, "GamePassEvent(S1_Swap)",
        "OnFinish"},
       "T1 T0 ",
       "112"},
      {"a negative number keeps its sign",
       {-3, 4},
       "4-3",
       {0, 1},
       {"log T0 is pressed", "log T1 is pressed", kPress, "log Lock Unlocked!", kCombine, "GamePassEvent(S1_Swap)",
        "OnFinish"},
       "T1 T0 ",
       "4-3"},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh world, so no selection or arrangement carries over from the row
    // before.
    SwapWorld w({c.values, c.correct});
    for (int i : c.taps) w.tap(i);
    EXPECT_EQ(w.journal.take(), c.journal) << c.what;
    EXPECT_EQ(w.order(), c.order) << c.what;
    EXPECT_EQ(w.state("resultString"), c.result) << c.what;
    // Holds even after a single tap with its pair still open: the waiting choice shows in
    // finalIndex and isSelected, as the next test checks.
    EXPECT_EQ(w.state("initialIndex"), -1) << c.what;
  }
}

TEST(SwapPuzzle, ASwapExchangesWorldPositionsAndTheStateFieldsShowThePair) {
  SwapWorld w({{1, 2, 3}, "999"});
  w.tap(2);
  EXPECT_EQ(w.state("isSelected"), true);
  EXPECT_EQ(w.state("finalIndex"), 2);
  w.tap(0);
  EXPECT_EQ(w.state("isSelected"), false);
  EXPECT_EQ(w.state("finalIndex"), -1);
  // The tiles began at x = 0, 1 and 2, so T0 and T2 have traded places while T1 between them has
  // not moved.
  EXPECT_EQ(w.tileObject(0).transform().position(), (engine::Vec3{2, 0, 0}));
  EXPECT_EQ(w.tileObject(2).transform().position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(w.tileObject(1).transform().position(), (engine::Vec3{1, 0, 0}));
}

TEST(SwapPuzzle, AnAuthoredIndexThatIsNoListPositionCountsAsNotChosen) {
  SwapWorld w({{1, 2, 3}, "999"});
  // Three tiles give list positions 0 to 2, so 7 names no tile. The next tap must then open a
  // pair, not close one, which is why no press sound is expected.
  setField(w.puzzle(), "initialIndex", 7);
  w.tap(0);
  EXPECT_EQ(w.journal.take(), Journal{"log T0 is pressed"});
  w.tap(2);
  EXPECT_EQ(w.order(), "T2 T1 T0 ") << "the second tap chose its index; the pair swaps";
}

TEST(SwapPuzzle, SolvedShowsTheUnlockTextAndEveryTapWhileSolvedCompletesAgain) {
  SwapWorld w({{2, 1}, "12"});
  EXPECT_TRUE(w.object("Room/Hint").activeSelf()) << "started: the hint shows";
  w.tap(0);
  w.tap(1);
  EXPECT_FALSE(w.object("Room/Hint").activeSelf());
  EXPECT_TRUE(w.object("Room/Unlock").activeSelf());
  w.journal.take();
  // One tap is enough, because the string is compared on every tap and not only after a swap. No
  // press sound is heard, as this tap only opens a pair. Listeners of OnFinish must expect to be
  // called more than once.
  w.tap(0);
  EXPECT_EQ(w.journal.take(),
            (Journal{"log T0 is pressed", "log Lock Unlocked!", kCombine, "GamePassEvent(S1_Swap)", "OnFinish"}));
}

TEST(SwapPuzzle, EachMemberStartsItsOwnWay) {
  SwapWorld picture({{1, 2}, "21"});
  EXPECT_TRUE(picture.object("Room/Hint").activeSelf()) << "the book picture: by its starter";
  SwapWorld colour({{1, 2}, "21", Kind::Color});
  EXPECT_TRUE(colour.object("Room/Hint").activeSelf()) << "the colour picture: when it wakes";
  SwapWorld box({{1, 2}, "21", Kind::Box});
  EXPECT_TRUE(box.object("Room/Hint").activeSelf()) << "the box: by the scene-load event";
  // A visible hint alone would not prove that the box listens to its tiles, so a full swap is
  // played too.
  box.tap(0);
  box.tap(1);
  EXPECT_EQ(box.state("resultString"), "21");
}

// The order matters: the pass event comes before the save, so the file already holds the solved
// key. The log line about saving follows OnFinish; the book picture writes no such line.
TEST(JigSawPuzzleBox, CompletionSetsIsoverRunsOnFinishThenSavesWithThePass) {
  SwapWorld w({{2, 1}, "12", Kind::Box});
  w.tap(0);
  w.tap(1);
  EXPECT_EQ(w.journal.take(), (Journal{"log T0 is pressed", "log T1 is pressed", kPress, "log Lock Unlocked!", kCombine,
                                       "GamePassEvent(S1_Swap)", "OnFinish", "log Save success"}));
  EXPECT_EQ(w.state("isover"), true);
  // Read straight after the second tap with no further step, so the save must be finished by the
  // time the tap returns.
  std::ifstream file(w.folder.path() / "SAVE" / "data.sav");
  const nlohmann::json saved = nlohmann::json::parse(file);
  EXPECT_EQ(saved["GameManager"]["miniGameStateDict"], (nlohmann::json{{"S1_Swap", true}}));
}

TEST(JigSawPuzzleBox, OverAtTheSceneLoadRunsOnFinishAndTakesNoTaps) {
  SwapWorld w({{2, 1}, "12", Kind::Box, true});
  // A box that is already over repeats only OnFinish on loading, without the sounds, the pass
  // event or a save.
  EXPECT_EQ(w.loaded, Journal{"OnFinish"});
  EXPECT_FALSE(w.object("Room/Hint").activeSelf());
  w.tap(0);
  w.tap(1);
  // Not even the "is pressed" line appears, since that line comes from a started puzzle and not
  // from the tile.
  EXPECT_EQ(w.journal.take(), Journal{});
}

TEST(JigSawPuzzleBox, EnabledAfterTheSceneLoadStartsAtTheNextOne) {
  // The room's own puzzle is a colour picture, so the late box is the only one that reacts to the
  // scene-load event raised by hand below.
  SwapWorld w({{1, 2}, "999", Kind::Color});
  engine::GameObject* late = w.engine->findScene("Room")->createObject("Late");
  auto* box = late->addComponent<JigSawPuzzleBox>();
  // The box shares T0 with the colour picture, so one tap can reach two puzzles and the journal
  // shows which of them are listening.
  box->tiles.emplace_back(w.tileObject(0).getComponent<PositionController>());
  box->correctString = "999";
  w.tap(0);
  EXPECT_EQ(w.journal.take(), Journal{"log T0 is pressed"}) << "the colour picture's handler only";
  EventHandler::CallAfterSceneLoadedEvent();
  // The missing hint label is left unset, and its message marks the moment the box starts.
  EXPECT_EQ(w.journal.take(), Journal{"log JigSawPuzzleBox.hintText is not assigned on Room/Late."})
      << "the box starts";
  w.tap(0);
  // For the picture this closes the pair T0 with T0, hence the press sound. The box has just
  // started, so the same tap only opens its first pair.
  EXPECT_EQ(w.journal.take(), (Journal{"log T0 is pressed", kPress, "log T0 is pressed"}))
      << "the picture's second tap, then the box's first";
}

TEST(JigSawPuzzle, SetGameWeeekDataChoosesTheWeeksRecordAndRefusesAWeekOutsideTheArray) {
  SwapWorld w({{2, 1}, "12"});
  auto& puzzle = static_cast<JigSawPuzzle&>(w.puzzle());
  puzzle.SetGameWeeekData(1);
  EXPECT_EQ(puzzle.gameData->gameName, "Week1");
  // With two records, 2 is just past the end and -1 just before the start. Both are refused with a
  // message, and the Week1 record stays in use.
  puzzle.SetGameWeeekData(2);
  puzzle.SetGameWeeekData(-1);
  EXPECT_EQ(puzzle.gameData->gameName, "Week1");
  EXPECT_EQ(w.journal.take(), (Journal{"log JigSawPuzzle on Room/Puzzle: week 2 has no record in gameDataArray (2 "
                                       "entries); gameData stays as it was.",
                                       "log JigSawPuzzle on Room/Puzzle: week -1 has no record in gameDataArray (2 "
                                       "entries); gameData stays as it was."}));
  w.tap(0);
  w.tap(1);
  // Entries 0 to 4 are the two taps, the press sound, the unlock line and the combine sound, so
  // the pass event is entry 5. It carries the key of the chosen week instead of S1_Swap.
  EXPECT_EQ(w.journal.take().at(5), "GamePassEvent(Week1)");
}

TEST(SwapPuzzle, UnsetReferencesAreNamedOnceAndTheRestGoesOn) {
  Layout layout{{2, 1}, "12"};
  layout.labels = false;
  layout.record = false;
  SwapWorld w(layout);
  EXPECT_EQ(w.loaded, Journal{"log JigSawPuzzle.hintText is not assigned on Room/Puzzle."});
  w.tap(0);
  w.tap(1);
  // A third tap on the solved puzzle completes it again. The missing label and record are not
  // reported a second time, while the sound and OnFinish still run. Without a record there is no
  // pass event.
  w.tap(0);
  EXPECT_EQ(w.journal.take(), (Journal{"log T0 is pressed", "log T1 is pressed", kPress, "log Lock Unlocked!",
                                       "log JigSawPuzzle.unlockText is not assigned on Room/Puzzle.", kCombine,
                                       "log JigSawPuzzle.gameData is not assigned on Room/Puzzle.", "OnFinish",
                                       "log T0 is pressed", "log Lock Unlocked!", kCombine, "OnFinish"}));
}

TEST(SwapPuzzle, AStarterWithoutItsPuzzleAndAPuzzleWithAnUnsetTileSaySoAndDoNothing) {
  Layout noStarter{{2, 1}, "12"};
  noStarter.manager = false;
  SwapWorld w(noStarter);
  EXPECT_EQ(w.loaded, Journal{"log JigSawManager.JigSawPuzzle is not assigned on Room/Starter."});
  w.tap(0);
  // The starter had nothing to start, so the puzzle never began listening and the tap leaves no
  // trace.
  EXPECT_EQ(w.journal.take(), Journal{});

  SwapWorld unset({{2, 1}, "12", Kind::Color});
  auto& puzzle = static_cast<JigSawPuzzleColor&>(unset.puzzle());
  // Added after the world is built, so the colour picture's own start saw a full list. Only the
  // explicit StartGame calls meet the empty entry, and the second one must not repeat the message.
  puzzle.tiles.emplace_back(nullptr);
  puzzle.StartGame();
  puzzle.StartGame();
  EXPECT_EQ(unset.journal.take(), Journal{"log JigSawPuzzleColor.tiles is not assigned on Room/Puzzle."});
}

TEST(SwapPuzzle, ATileWhoseSiblingIndexIsNoListPositionIsRefused) {
  SwapWorld w({{1, 2, 3}, "999"});
  // A stray object before the tiles pushes the last one past the list.
  engine::GameObject* stray = w.engine->findScene("Room")->createObject("Stray", &w.object("Room/Board"));
  // Moving the stray to the front shifts T0, T1 and T2 to sibling indexes 1, 2 and 3, while the
  // list still has positions 0 to 2. T2 is therefore the tile with no matching position.
  stray->setSiblingIndex(0);
  w.tap(2);
  EXPECT_EQ(w.journal.take(),
            (Journal{"log T2 is pressed",
                     "log JigSawPuzzle on Room/Puzzle: the tapped tile T2 has sibling index 3, which is no "
                     "position of tiles; the tap is ignored."}));
  // A refused tap must not open a pair, or the next valid tap would swap with a wrong position.
  EXPECT_EQ(w.state("isSelected"), false);
}

// The game, not the puzzle, keeps a solved puzzle solved: after leaving and coming back the
// puzzle is fresh, and its mini-game object shows it finished.
TEST(SwapPuzzle, ASolvedPuzzleShowsSolvedThroughItsMiniGameOnTheNextVisit) {
  Layout layout{{2, 1}, "12"};
  layout.withMiniGame = true;
  SwapWorld w(layout);
  w.tap(0);
  w.tap(1);
  w.enter("Room", "Hall");
  // Coming back builds the room again, and the step after it lets the new objects start before
  // they are checked.
  w.enter("Hall", "Room");
  w.step();
  // The new MiniGame gets its state from the game's record under S1_Swap. Its collider is switched
  // off as well, so it no longer takes clicks.
  EXPECT_TRUE(w.object("Room/Mini").getComponent<MiniGame>()->isPass);
  EXPECT_FALSE(w.object("Room/Mini").getComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(w.order(), "T0 T1 ") << "the puzzle itself starts from its authored arrangement";
  EXPECT_EQ(w.state("resultString"), "");
}

}  // namespace

namespace {

// Scene files refer to components by these strings, so renaming a class or dropping its
// registration would break the scenes that use it. This test pins the names.
TEST(PuzzleRegistration, EveryPuzzleClassIsKnownToSceneFilesByItsNameAlone) {
  for (const char* name :
       {"Puzzles", "InteractableObject", "PositionController", "JigSawPuzzle", "JigSawPuzzleBox", "JigSawPuzzleColor",
        "JigSawManager", "SequencialInputController", "CorrectSequentialInputPuzzle",
        "CorrectSequentialInputPuzzleGlass", "CorrectSequentialInputPuzzleSnake", "CorrectSequentialInputPuzzleSuit",
        "CorrectSequentialManager", "CorrectSequentialInputPuzzleSnakeManager", "TileRotator", "TileRotatorManager",
        "PuzzlePieceButton", "SequenceEqualJigSaw"})
    EXPECT_NE(registry().findComponent(name), nullptr) << name;
  const engine::ComponentType* tile = registry().findComponent("PositionController");
  EXPECT_EQ(tile->fields.find("OnValueReturn"), nullptr) << "the puzzle's handlers are not scene content";
}

}  // namespace

namespace {

TEST(SwapPuzzle, ATileThatOutlivesItsPuzzleReportsToNoOne) {
  SwapWorld w({{1, 2}, "21"});
  // The tiles are children of Board and survive. The puzzle must take its handlers off them as it
  // goes, or a later tap would call into a destroyed object; the listener count of zero checks
  // this directly.
  w.engine->destroy(&w.object("Room/Puzzle"));
  w.step();
  w.tap(0);
  w.tap(1);
  EXPECT_EQ(w.journal.take(), Journal{});
  EXPECT_EQ(w.tileObject(0).getComponent<PositionController>()->OnValueReturn.listenerCount(), 0u);
}

}  // namespace
