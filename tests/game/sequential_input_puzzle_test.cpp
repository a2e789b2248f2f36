/*
 * Plays keypad puzzles through a loaded scene and compares the journal of log lines, sounds and
 * bus events that a press leaves behind, along with the puzzle's own state. KeypadWorld builds one
 * room from a Lock description, enters it, and keeps what loading wrote apart from what the test
 * causes. Fields are written and read by name through a reflection registry, so the same checks
 * work on the four puzzle types. Digits gather in a buffer that is judged once it reaches the
 * current answer's length, then wiped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/render/scene_text_label.h"
#include "game/flow/game_manager.h"
#include "game/game_components.h"
#include "game/puzzles/correct_sequential_input_puzzle.h"
#include "game/puzzles/correct_sequential_input_puzzle_glass.h"
#include "game/puzzles/correct_sequential_input_puzzle_snake.h"
#include "game/puzzles/correct_sequential_input_puzzle_suit.h"
#include "game/puzzles/correct_sequential_manager.h"
#include "game/puzzles/sequencial_input_controller.h"
#include "support/game_world.h"

namespace {

using namespace Varnholt::Knotwork;
using Journal = std::vector<std::string>;
using Json = nlohmann::json;

const std::string kKey = "PlaySound(Music/SE/sound_keypress, 1)";
const std::string kCombine = "PlaySound(Music/SE/sound_combine, 1)";

// Built on the first call and shared by the tests after that. Engine components are registered
// first, then the game's, into the same registry, so one lookup serves both.
const engine::Registry& registry() {
  struct GameRegistry : engine::Registry {
    GameRegistry() {
      engine::registerEngineComponents(*this);
      registerGameComponents(*this);
    }
  };
  static const GameRegistry reg;
  return reg;
}

// ASSERT_TRUE leaves only this helper. A rejected field fails the test with the registry's
// message, but the caller carries on building the world.
void setField(engine::Component& c, std::string_view field, const Json& value) {
  std::string error;
  ASSERT_TRUE(registry().setField(c, field, value, error)) << error;
}

// Uses EXPECT because a function that returns a value cannot hold an ASSERT. After a failed read
// the test goes on with whatever `out` holds, which starts as null.
Json field(const engine::Component& c, std::string_view name) {
  Json out;
  std::string error;
  EXPECT_TRUE(registry().getField(c, name, out, error)) << error;
  return out;
}

// The delegate binds this object's address, so it is a member of KeypadWorld and not a local of
// build(), which returns before the puzzle can finish.
struct Finish {
  test::BusJournal* journal;
  void Run() { journal->add("OnFinish"); }
};

enum class Kind { Clock, Glass, Snake, Suit };

// Tests fill this by position, so the order of the members matters: answers, hints, kind. Stage i
// uses answers[i] with hints[i]. Clearing `screen` or `starter` leaves that one reference unset.
struct Lock {
  std::vector<std::string> answers{"112", "3"};
  std::vector<std::string> hints{"first", "second"};
  Kind kind = Kind::Clock;
  bool screen = true;
  bool starter = true;
};

// A room "Room" with the buttons B0, B1, B3 and B12 (each carrying the number in its name), the
// labels "Screen" (authored "#") and "Hint" (authored "authored"), the lock "Lock" whose key
// is "S1_Lock", and, for the clock lock, its starter "Starter".
struct KeypadWorld : test::GameWorld {
  Finish finish{&journal};
  // What entering the room wrote. Taking it in the constructor means a test's first journal.take()
  // holds only lines the test itself caused.
  Journal loaded;

  // The room has to be known before launch, and the journal is emptied after launch, so `loaded`
  // covers just the entry and the first step.
  explicit KeypadWorld(Lock lock)
      : GameWorld({"Room"}, [](engine::Scene& s) { s.createObject("GameManager")->addComponent<GameManager>(); }) {
    room("Room", [this, lock](engine::Scene& s) { build(s, lock); });
    launch();
    journal.take();
    enter("", "Room");
    step();
    loaded = journal.take();
  }

  // The record's gameName is what a solved lock reports, hence "GamePassEvent(S1_Lock)" in the
  // expected journals whichever puzzle type is built.
  template <typename Puzzle, typename Record>
  Puzzle* add(engine::GameObject* o) {
    auto* puzzle = o->addComponent<Puzzle>();
    auto record = std::make_shared<Record>();
    record->gameName = "S1_Lock";
    puzzle->gameData = record;
    return puzzle;
  }

  void build(engine::Scene& s, const Lock& lock) {
    engine::GameObject* pad = s.createObject("Pad");
    std::vector<SequencialInputController*> buttons;
    // 12 adds two digits in one press. That lets a test reach "112" with 1 and 12, or overshoot a
    // three-digit answer with 1, 1, 12.
    for (int v : {0, 1, 3, 12}) {
      engine::GameObject* o = s.createObject("B" + std::to_string(v), pad);
      o->addComponent<engine::BoxCollider2D>();
      auto* button = o->addComponent<SequencialInputController>();
      setField(*button, "value", v);
      buttons.push_back(button);
    }
    auto* screen = s.createObject("Screen")->addComponent<engine::SceneTextLabel>();
    screen->setText("#");
    auto* hintLabel = s.createObject("Hint")->addComponent<engine::SceneTextLabel>();
    hintLabel->setText("authored");
    engine::GameObject* o = s.createObject("Lock");
    // Generic, because add() returns a different puzzle type for each kind and the fields are set
    // on that concrete type.
    auto fill = [&](auto* puzzle) {
      for (SequencialInputController* b : buttons) puzzle->buttons.emplace_back(b);
      if (lock.screen) puzzle->screenText = screen;
      puzzle->hintText = hintLabel;
      setField(*puzzle, "answers", lock.answers);
      setField(*puzzle, "hints", lock.hints);
      puzzle->OnFinish.addListener(engine::Delegate<void()>::bind<&Finish::Run>(&finish));
    };
    // The lists are set before the objects wake: the three self-starting locks start in wake-up.
    switch (lock.kind) {
      case Kind::Clock: {
        fill(add<CorrectSequentialInputPuzzle, GameClocklock_SQ>(o));
        auto* starter = s.createObject("Starter")->addComponent<CorrectSequentialManager>();
        // The nested braces make nlohmann build the object {"ref": "Lock"}. The lock object
        // already exists at this point.
        if (lock.starter) setField(*starter, "correctSequentialInputPuzzle", {{"ref", "Lock"}});
        break;
      }
      case Kind::Glass:
        fill(add<CorrectSequentialInputPuzzleGlass, GameGlass_SQ>(o));
        break;
      case Kind::Snake:
        fill(add<CorrectSequentialInputPuzzleSnake, GameSnake_SQ>(o));
        break;
      case Kind::Suit:
        fill(add<CorrectSequentialInputPuzzleSuit, GameSuit_SQ>(o));
        break;
    }
  }

  // Returns the common base, so tests need not know the kind. State of the concrete type is read
  // by name through state().
  Puzzles& lock() const { return *object("Room/Lock").getComponent<Puzzles>(); }
  // Calls the button's handler directly, without simulating a tap. Only 0, 1, 3 and 12 have a
  // button.
  void press(int value) {
    object("Room/Pad/B" + std::to_string(value)).getComponent<SequencialInputController>()->OnValueChanged();
  }
  std::string screen() const { return object("Room/Screen").getComponent<engine::SceneTextLabel>()->text(); }
  std::string hint() const { return object("Room/Hint").getComponent<engine::SceneTextLabel>()->text(); }
  Json state(std::string_view name) const { return field(lock(), name); }
};

std::string pressed(int v) { return "log Button " + std::to_string(v) + " is pressed"; }

TEST(SequentialInputPuzzle, TheKeypadRule) {
  const Journal opened{"log Correct!", kCombine, "GamePassEvent(S1_Lock)", "OnFinish"};
  struct Case {
    const char* what;
    std::vector<int> presses;
    Journal tail;  // the journal after the presses' own lines of the last press
    std::string result, screen, hint;
    int index;
  };
  // The first answer is "112". Presses 1, 12 give "1" + "12" = "112", a match; 1, 1, 3 give "113",
  // wrong at full length; 1, 1, 12 give "1112", four digits, also wrong. Then 3 matches the second
  // answer, so the index ends at 2, one past the last stage. A wrong entry clears the screen
  // completely, including the authored "#".
  const Case cases[] = {
      {"short: kept, one star per press after the authored display", {1}, {}, "1", "#*", "first", 0},
      {"full length and wrong: wiped, the same stage and hint", {1, 1, 3}, {"log Wrong!"}, "", "", "first", 0},
      {"past the answer's length without equalling it: wiped too", {1, 1, 12}, {"log Wrong!"}, "", "", "first", 0},
      {"equal: the next stage with its hint", {1, 12}, {"log Correct!"}, "", "", "second", 1},
      {"the last stage opens the lock in the same press", {1, 12, 3}, opened, "", "正确 Opened!", "", 2},
      {"a press after opening opens it again",
       {1, 12, 3, 0},
       {"log Wrong!", kCombine, "GamePassEvent(S1_Lock)", "OnFinish"},
       "",
       "正确 Opened!",
       "",
       2},
  };
  for (const Case& c : cases) {
    // `{}` is the default Lock, "112" then "3". A new world for each case keeps digits and stage
    // from leaking into the next.
    KeypadWorld w({});
    // Makes all presses but the last; the take() below drops their lines, so only the final press
    // is compared. Writing `i + 1 < size` avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < c.presses.size(); ++i) w.press(c.presses[i]);
    w.journal.take();
    w.press(c.presses.back());
    Journal expected{pressed(c.presses.back()), kKey};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(w.journal.take(), expected) << c.what;
    EXPECT_EQ(w.state("resultString"), c.result) << c.what;
    EXPECT_EQ(w.screen(), c.screen) << c.what;
    EXPECT_EQ(w.hint(), c.hint) << c.what;
    EXPECT_EQ(w.state("index"), c.index) << c.what;
  }
}

// Stage two is "正确", two UTF-16 units but six UTF-8 bytes. If bytes were counted, the buffer would
// still hold "11" after the second digit instead of being wiped.
TEST(SequentialInputPuzzle, AnAnswersLengthCountsUtf16Units) {
  KeypadWorld w({{"1", "正确", "𝄞"}, {"a", "b", "c"}});
  EXPECT_EQ(w.state("correctStringLength"), 1);
  w.press(1);
  EXPECT_EQ(w.state("correctString"), "正确");
  EXPECT_EQ(w.state("correctStringLength"), 2) << "two characters, six bytes";
  w.press(1);
  EXPECT_EQ(w.state("resultString"), "1");
  w.press(1);
  EXPECT_EQ(w.state("resultString"), "") << "judged (and wiped) at two digits";
  // The cast is valid because a Lock without a kind builds the clock puzzle.
  auto& lock = static_cast<CorrectSequentialInputPuzzle&>(w.lock());
  // No button can type these characters, so the buffer is filled by hand and judged directly. The
  // match moves on to the third answer, whose single character takes a surrogate pair.
  lock.resultString = "正确";
  lock.Result();
  EXPECT_EQ(w.state("correctStringLength"), 2) << "one character beyond U+FFFF is two units";
}

// With one answer of one digit, the same press is the first, completes the stage and finishes the
// lock, so the whole chain from button line to OnFinish appears in one journal.
TEST(SequentialInputPuzzle, ASingleOneCharacterStageOpensOnTheFirstRightPress) {
  KeypadWorld w({{"3"}, {"only"}});
  w.press(3);
  EXPECT_EQ(w.journal.take(),
            (Journal{pressed(3), kKey, "log Correct!", kCombine, "GamePassEvent(S1_Lock)", "OnFinish"}));
  EXPECT_EQ(w.screen(), "正确 Opened!");
}

// The four types must agree on the start: first hint shown, authored "#" left alone until a press.
// Then "1" + "12" = "112" moves each of them to index 1.
TEST(SequentialInputPuzzle, EveryMemberStartsWithTheFirstStageAndKeepsTheAuthoredDisplay) {
  for (Kind kind : {Kind::Clock, Kind::Glass, Kind::Snake, Kind::Suit}) {
    Lock lock;
    lock.kind = kind;
    KeypadWorld w(lock);
    EXPECT_EQ(w.hint(), "first");
    EXPECT_EQ(w.screen(), "#");
    w.press(1);
    w.press(12);
    EXPECT_EQ(w.state("index"), 1);
  }
}

TEST(SequentialInputPuzzle, ListsThatWouldBeReadPastTheirEndAreRefusedWhenTheSceneLoads) {
  struct Case {
    Lock lock;
    std::string line;
  };
  // Covers no answers, fewer hints than answers, and an empty answer among good ones. The Suit row
  // checks that the message carries the concrete type's name.
  const Case cases[] = {
      {{{}, {}}, "log CorrectSequentialInputPuzzle on Room/Lock: answers is empty; the lock is not started."},
      {{{"1", "2"}, {"one"}},
       "log CorrectSequentialInputPuzzle on Room/Lock: hints has 1 entries for 2 answers; the lock is not started."},
      {{{"1", ""}, {"one", "two"}},
       "log CorrectSequentialInputPuzzle on Room/Lock: answers[1] is empty; the lock is not started."},
      {{{}, {}, Kind::Suit},
       "log CorrectSequentialInputPuzzleSuit on Room/Lock: answers is empty; the lock is not started."},
  };
  for (const Case& c : cases) {
    KeypadWorld w(c.lock);
    EXPECT_EQ(w.loaded, Journal{c.line});
    // A refused lock must stay inert by every route tried here: a press, a direct judgement and an
    // explicit start. Even the button's own "is pressed" line is absent, and the authored hint is
    // never replaced.
    w.press(1);
    w.lock().Result();
    w.lock().StartGame();
    EXPECT_EQ(w.journal.take(), Journal{}) << c.line;
    EXPECT_EQ(w.hint(), "authored");
  }
}

TEST(SequentialInputPuzzle, UnsetReferencesAreNamedOnce) {
  // The missing screen is reported during the first press, between the button line and the key
  // sound, and not again on the second. The lock still works without it: "112" is accepted.
  Lock noScreen;
  noScreen.screen = false;
  KeypadWorld w(noScreen);
  w.press(1);
  w.press(12);
  EXPECT_EQ(w.journal.take(),
            (Journal{pressed(1), "log CorrectSequentialInputPuzzle.screenText is not assigned on Room/Lock.", kKey,
                     pressed(12), kKey, "log Correct!"}));
  // The clock lock relies on its starter. With the reference unset, the fault is logged on loading
  // and the lock stays unstarted, so a press writes nothing.
  Lock noStarter;
  noStarter.starter = false;
  KeypadWorld idle(noStarter);
  EXPECT_EQ(idle.loaded,
            Journal{"log CorrectSequentialManager.correctSequentialInputPuzzle is not assigned on Room/Starter."});
  idle.press(1);
  EXPECT_EQ(idle.journal.take(), Journal{});
}

}  // namespace
