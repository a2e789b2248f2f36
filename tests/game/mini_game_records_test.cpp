/*
 * Loads the mini-game record assets from the fixture content and checks their lookups, their types
 * and their registered field names. The fixture registers the game's components before a test
 * loads anything, and GoogleTest builds a new fixture for each test. Lookup results are compared
 * as positions in the record's own list.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/game_components.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/mini_game_sq.h"
#include "support/fixture_content.h"

namespace {

struct Records : testing::Test {
  test::FixtureContent content;
  Records() { registerGameComponents(content.registry); }
};

// The index of the entry a lookup returns, -1 for none.
template <typename List, typename Entry>
int indexIn(const List& list, const Entry* found) {
  // The subtraction is valid only because the lookup returns a pointer into the list's own
  // storage. The position also tells the first of two equal entries from the second.
  return found ? static_cast<int>(found - list.data()) : -1;
}

TEST_F(Records, BookLookupReturnsTheFirstMatchOrNone) {
  auto shelf = content.resources.load<GameBookS_SQ>("Datas/MiniGames/Shelf");
  ASSERT_NE(shelf, nullptr);
  EXPECT_EQ(shelf->gameName, "S1_BookShelf");
  const std::pair<BookName, int> cases[] = {
      {BookName::Bred, 0}, {BookName::Bblack, 1}, {BookName::Bgreen, -1}, {BookName::None, -1}};
  for (const auto& [book, index] : cases)
    EXPECT_EQ(indexIn(shelf->bookDataList, shelf->GetBookDetails(book)), index) << enumName(book);
}

TEST_F(Records, GameLookupReturnsTheFirstMatchOrNone) {
  auto catalogue = content.resources.load<MiniGame_SQ>("Datas/MiniGames/Catalogue");
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->gamename, "unused");
  const std::pair<GameName, int> cases[] = {
      {GameName::GameSnake, 0}, {GameName::GameClocklock, 1}, {GameName::GameBookS, -1}};
  for (const auto& [game, index] : cases)
    EXPECT_EQ(indexIn(catalogue->GameDetailsList, catalogue->GetGameDetails(game)), index) << enumName(game);
  // A record with an empty list must answer null as well.
  EXPECT_EQ(MiniGame_SQ{}.GetGameDetails(GameName::GameSnake), nullptr);
}

TEST_F(Records, EachRecordIsItsOwnTypeSoAFieldAcceptsOnlyItsKind) {
  auto password = content.resources.load<GamePassword_SQ>("Datas/MiniGames/Password");
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->gameName, "S2_Safe");
  EXPECT_EQ(password->password, "0427");
  engine::log::Capture capture;
  // The same path has just loaded as GamePassword_SQ; that must not satisfy a request for another
  // record type.
  EXPECT_EQ(content.resources.load<GamePasshidden_SQ>("Datas/MiniGames/Password"), nullptr);

  for (const char* name :
       {"GameBookS_SQ", "GameBox_SQ", "GameClocklock_SQ", "GameColor_SQ", "GameDoorOpen_SQ", "GameGlass_SQ",
        "GamePasshidden_SQ", "GamePassword_SQ", "GameRealKey_SQ", "GameSnake_SQ", "GameSuit_SQ", "MiniGame_SQ"}) {
    const engine::RecordType* type = content.registry.findDataAsset(name);
    ASSERT_NE(type, nullptr) << name;
    // Fields are found by exact spelling: MiniGame_SQ has gamename, the other eleven types
    // gameName. The string_view makes the comparison one of text, not of pointers.
    EXPECT_NE(type->fields.find(std::string_view(name) == "MiniGame_SQ" ? "gamename" : "gameName"), nullptr) << name;
  }
}

}  // namespace
