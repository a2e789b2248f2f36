/*
 * Looks up books in the book shelf's record and registers the record types as data assets. Each
 * asset type goes through one helper that adds the key field, and types with more data chain their
 * own fields onto its result.
 */
#include "game/puzzles/mini_game_data.h"

#include <string_view>

#include "engine/reflect/registry.h"
#include "game/core/puzzle_key_attribute.h"
#include "game/core/scene_name_attribute.h"

// Searches in authored order, so the first of several equal entries wins. The pointer leads into
// `bookDataList` and holds only while that list is unchanged.
const BookDetails* GameBookS_SQ::GetBookDetails(BookName bookName) const {
  for (const BookDetails& book : bookDataList)
    if (book.bookName == bookName) return &book;
  return nullptr;
}

namespace {

// Every record type has the key; two also have a password.
template <typename R>
engine::RecordBuilder<R> keyed(engine::Registry& reg, std::string_view name) {
  // R needs an accessible `gameName` member. The builder is returned so that the caller can go on
  // adding fields.
  return reg.dataAsset<R>(name)
      .template field<&R::gameName>("gameName", "The key the puzzle reports when solved.")
      .template attribute<SceneNameAttribute>()
      .template attribute<PuzzleKeyAttribute>();
}

}  // namespace

void registerMiniGameData(engine::Registry& reg) {
  reg.record<BookDetails>("BookDetails").field<&BookDetails::bookName>("bookName", "Which book this entry stands for.");
  keyed<GameBookS_SQ>(reg, "GameBookS_SQ")
      .field<&GameBookS_SQ::bookDataList>("bookDataList", "The books, in authored order.");
  keyed<GameBox_SQ>(reg, "GameBox_SQ");
  keyed<GameClocklock_SQ>(reg, "GameClocklock_SQ");
  keyed<GameColor_SQ>(reg, "GameColor_SQ");
  keyed<GameDoorOpen_SQ>(reg, "GameDoorOpen_SQ");
  keyed<GameGlass_SQ>(reg, "GameGlass_SQ");
  keyed<GamePasshidden_SQ>(reg, "GamePasshidden_SQ")
      .field<&GamePasshidden_SQ::password>("password", "The password text.");
  keyed<GamePassword_SQ>(reg, "GamePassword_SQ").field<&GamePassword_SQ::password>("password", "The password text.");
  keyed<GameRealKey_SQ>(reg, "GameRealKey_SQ");
  keyed<GameSnake_SQ>(reg, "GameSnake_SQ");
  keyed<GameSuit_SQ>(reg, "GameSuit_SQ");
}
