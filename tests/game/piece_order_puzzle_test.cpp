/*
 * Drives a puzzle in which clicking two different pieces exchanges their numbers and their places,
 * and a swap that produces correctOrder runs onfinish. PieceWorld builds the scene, launches,
 * enters it and takes one step, since the pieces attach their clicks only then. The tests invoke
 * the buttons' onClick lists and read back numbers, colours and positions. Sounds, log lines and
 * the finish callback share one journal, so their relative order can be checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzles/puzzle_piece_button.h"
#include "game/puzzles/sequence_equal_jig_saw.h"
#include "support/game_world.h"

namespace {

using Journal = std::vector<std::string>;

const std::string kClick = "PlaySound(Music/SE/sound_Click, 1)";
constexpr engine::Color kOriginal{0.2f, 0.3f, 0.4f, 1};
constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

struct Finish {
  test::BusJournal* journal;
  void Run() { journal->add("onfinish"); }
};

struct Piece {
  int number;
  bool tagged = true;
};

// A room "Panel": a canvas with pieces P0, P1, … side by side (P_i at x = 100 i), then the
// puzzle object "Puzzle" with `correctOrder`.
struct PieceWorld : test::GameWorld {
  Finish finish{&journal};
  // What the scene's load wrote.
  Journal loaded;

  // The base gets an empty builder; the room is added here. The builder captures both lists by
  // copy, so it does not depend on the constructor's arguments still existing when a scene is
  // built.
  PieceWorld(std::vector<Piece> pieces, std::vector<int> correctOrder) : GameWorld({"Panel"}, [](engine::Scene&) {}) {
    room("Panel", [this, pieces, correctOrder](engine::Scene& s) {
      engine::GameObject* canvas = s.createObject("Canvas");
      canvas->addComponent<engine::ui::Canvas>();
      for (size_t i = 0; i < pieces.size(); ++i) {
        engine::GameObject* o = s.createObject("P" + std::to_string(i), canvas);
        if (pieces[i].tagged) o->setTag("PuzzlePiece");
        o->addComponent<engine::ui::RectTransform>()->setAnchoredPosition({100.0f * static_cast<float>(i), 0});
        o->addComponent<engine::ui::Image>()->setColor(kOriginal);
        o->addComponent<engine::ui::Button>();
        o->addComponent<PuzzlePieceButton>()->initialNumber = pieces[i].number;
      }
      auto* puzzle = s.createObject("Puzzle")->addComponent<SequenceEqualJigSaw>();
      // Must be set before the puzzle wakes, because its length is compared with the number of
      // pieces then.
      puzzle->correctOrder = correctOrder;
      puzzle->onfinish.addListener(engine::Delegate<void()>::bind<&Finish::Run>(&finish));
    });
    launch();
    enter("", "Panel");
    step();  // the pieces start and attach their clicks
    // take() also empties the journal, so each test starts with only its own lines. What the load
    // wrote is kept for the test of the refused order.
    loaded = journal.take();
  }

  engine::GameObject& pieceObject(int i) const { return object("Panel/Canvas/P" + std::to_string(i)); }
  PuzzlePieceButton& piece(int i) const { return *pieceObject(i).getComponent<PuzzlePieceButton>(); }
  engine::Color colour(int i) const { return pieceObject(i).getComponent<engine::ui::Image>()->color(); }
  engine::Vec2 anchored(int i) const {
    return pieceObject(i).getComponent<engine::ui::RectTransform>()->anchoredPosition();
  }
  SequenceEqualJigSaw& puzzle() const { return *object("Panel/Puzzle").getComponent<SequenceEqualJigSaw>(); }
  // Runs the click list directly, without pointer input, so a test does not depend on where a
  // gliding piece is at that moment.
  void click(int i) { pieceObject(i).getComponent<engine::ui::Button>()->onClick.invoke(); }
  // Thirty steps let the glides started in these tests finish, so positions can then be compared
  // exactly.
  void settle() {
    for (int i = 0; i < 30; ++i) step();
  }
};

TEST(SequenceEqualJigSaw, TheTaggedPiecesInHierarchyOrderAreThePuzzle) {
  // The middle piece has no tag and the order has two entries, matching the two tagged pieces.
  PieceWorld w({{1}, {2, false}, {3}}, {1, 3});
  ASSERT_EQ(w.puzzle().piecesButtons.size(), 2u);
  EXPECT_EQ(w.puzzle().piecesButtons[0].get(), &w.piece(0));
  // Index 1 is P2: the untagged P1 is skipped and leaves no gap.
  EXPECT_EQ(w.puzzle().piecesButtons[1].get(), &w.piece(2));
  EXPECT_EQ(w.puzzle().piecesTransforms[1].get(), &w.pieceObject(2));
}

TEST(SequenceEqualJigSaw, TheSelectionRule) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    std::vector<int> numbers;            // after the clicks
    std::vector<engine::Color> colours;  // after the clicks
  };
  // In the last case the click on 0 lights it, the click on 2 swaps 1 and 3 into {3, 2, 1} and
  // puts the colour of 0 back, and the click on 1 begins a new pair.
  const Case cases[] = {
      {"one click lights the chosen piece only", {0}, {1, 2, 3}, {kYellow, kOriginal, kOriginal}},
      {"the chosen piece again changes nothing", {0, 0}, {1, 2, 3}, {kYellow, kOriginal, kOriginal}},
      {"A, A, B swaps A and B and both show their colour", {0, 0, 1}, {2, 1, 3}, {kOriginal, kOriginal, kOriginal}},
      {"the second piece is not lit, the next pair starts afresh",
       {0, 2, 1},
       {3, 2, 1},
       {kOriginal, kYellow, kOriginal}},
  };
  for (const Case& c : cases) {
    // No arrangement of 1, 2 and 3 equals {9, 9, 9}, so completion stays out of these cases, while
    // three entries still match three pieces. A new world per case keeps a selection from carrying
    // over.
    PieceWorld w({{1}, {2}, {3}}, {9, 9, 9});
    for (int i : c.clicks) w.click(i);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w.piece(i).initialNumber, c.numbers[i]) << c.what << ", piece " << i;
      EXPECT_EQ(w.colour(i), c.colours[i]) << c.what << ", piece " << i;
    }
  }
}

TEST(SequenceEqualJigSaw, CompletesOnlyAfterASwapAndAgainOnEveryMatchingSwap) {
  // The pieces start in the correct order. The first swap gives 2, 1, 3 and the second restores 1,
  // 2, 3, which is the match that completes.
  PieceWorld w({{1}, {2}, {3}}, {1, 2, 3});
  w.click(0);
  EXPECT_EQ(w.journal.take(), Journal{kClick}) << "the authored order does not complete by itself";
  w.click(1);
  EXPECT_EQ(w.journal.take(), Journal{kClick});
  w.click(1);
  w.click(0);
  // The first sound belongs to the click on 1, which only selects. The rest comes from the click
  // on 0, which swaps.
  EXPECT_EQ(w.journal.take(), (Journal{kClick, "log Puzzle Completed!", "onfinish", kClick}))
      << "the check runs inside the puzzle's click, before the piece's sound";
}

// Quick swaps read exact places: a glide still running is replaced, and at rest every piece
// stands exactly on a place of the panel.
TEST(SequenceEqualJigSaw, SwapsGlideToExactPlacesHoweverQuicklyTheyFollow) {
  PieceWorld w({{1}, {2}, {3}}, {9, 9, 9});
  // Three swaps follow: 0 with 1, 0 with 2, then 1 with 2. The numbers go from 1, 2, 3 to 2, 1, 3,
  // then 3, 1, 2, then 3, 2, 1, and the places move with them.
  w.click(0);
  w.click(1);
  w.step();
  w.step();
  EXPECT_NE(w.anchored(0), (engine::Vec2{100, 0})) << "the exchange is animated";
  w.click(0);
  w.click(2);
  w.step();
  w.click(1);
  w.click(2);
  // A swap that took a piece's place in mid-glide as its target would leave the pieces off the
  // multiples of 100 here.
  w.settle();
  EXPECT_EQ(w.anchored(0), (engine::Vec2{200, 0}));
  EXPECT_EQ(w.anchored(1), (engine::Vec2{100, 0}));
  EXPECT_EQ(w.anchored(2), (engine::Vec2{0, 0}));
  EXPECT_EQ(w.piece(0).initialNumber, 3);
  EXPECT_EQ(w.piece(1).initialNumber, 2);
  EXPECT_EQ(w.piece(2).initialNumber, 1);
}

TEST(SequenceEqualJigSaw, APieceThatAppearsLaterSwapsButDoesNotCount) {
  PieceWorld w({{2}, {1}}, {1, 2});
  engine::GameObject& late = *w.engine->findScene("Panel")->createObject("Late", &w.object("Panel/Canvas"));
  late.setTag("PuzzlePiece");
  late.addComponent<engine::ui::RectTransform>()->setAnchoredPosition({500, 0});
  late.addComponent<engine::ui::Button>();
  late.addComponent<PuzzlePieceButton>()->initialNumber = 7;
  // The late piece needs a step of its own to start and attach its click.
  w.step();
  EXPECT_EQ(w.puzzle().piecesButtons.size(), 2u);
  // The late piece is the chosen one and P0 the second, so 7 and x = 500 go to P0 and 2 goes to
  // the late piece.
  late.getComponent<engine::ui::Button>()->onClick.invoke();
  w.click(0);
  w.settle();
  EXPECT_EQ(w.piece(0).initialNumber, 7);
  EXPECT_EQ(w.anchored(0), (engine::Vec2{500, 0}));
  EXPECT_EQ(late.getComponent<PuzzlePieceButton>()->initialNumber, 2);
}

TEST(SequenceEqualJigSaw, ACorrectOrderShorterThanThePiecesIsRefusedOnWakingAndNeverRead) {
  // After the swap P0 holds 2, which equals the only entry. Comparing just the entries that exist
  // would therefore complete the puzzle wrongly.
  PieceWorld w({{1}, {2}}, {2});
  EXPECT_EQ(w.loaded,
            Journal{"log SequenceEqualJigSaw on Panel/Puzzle: correctOrder has 1 entries for 2 pieces, so the "
                    "puzzle can never complete."});
  w.click(1);
  w.click(0);
  EXPECT_EQ(w.piece(0).initialNumber, 2);
  EXPECT_EQ(w.journal.take(), (Journal{kClick, kClick})) << "no completion, no reading past the list";
}

TEST(PuzzlePieceButton, WithoutAPuzzleAClickSaysSoOnce) {
  // A plain GameWorld, because PieceWorld always creates a puzzle. The missing reference is
  // reported at the first click, before its sound, and the second click only plays the sound.
  test::GameWorld w({"Panel"}, [](engine::Scene&) {});
  w.room("Panel", [](engine::Scene& s) {
    engine::GameObject* o = s.createObject("Piece");
    o->addComponent<engine::ui::Button>();
    o->addComponent<PuzzlePieceButton>();
  });
  w.launch();
  w.enter("", "Panel");
  w.step();
  w.journal.take();
  auto& button = *w.object("Panel/Piece").getComponent<engine::ui::Button>();
  button.onClick.invoke();
  button.onClick.invoke();
  EXPECT_EQ(w.journal.take(),
            (Journal{"log PuzzlePieceButton.SequenceEqualJigSaw of the loaded scenes is not assigned on Panel/Piece.",
                     kClick, kClick}));
}

}  // namespace
