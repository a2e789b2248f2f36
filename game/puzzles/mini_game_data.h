#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/core/enums.h"

namespace engine {
class Registry;
}

// The mini-game data records: one authored asset type per puzzle kind, so that each puzzle's
// `gameData` field accepts only a record of its own kind. Each holds the puzzle's key,
// `gameName`, authored as the name of a scene and compared as exact, case-sensitive text.
// They are read-only at run time.

/// One book of the book shelf puzzle.
struct BookDetails {
  /// Which book this entry stands for.
  BookName bookName = BookName::None;
};

/// The record of the book shelf (swap) puzzle, with its books.
class GameBookS_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
  /// The books, in authored order.
  std::vector<BookDetails> bookDataList;

  /// The first book entry whose `bookName` equals `bookName`, or null.
  const BookDetails* GetBookDetails(BookName bookName) const;
};

/// The record of the box (swap) puzzle.
class GameBox_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// The record of the clock lock (sequential input) puzzle.
class GameClocklock_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// The record of the colour (swap) puzzle.
class GameColor_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// The record of the door opening; content only, no component reads it.
class GameDoorOpen_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// The record of the glass (sequential input) puzzle.
class GameGlass_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// The record of the hidden password; content only, no component reads it.
class GamePasshidden_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
  /// The password text.
  std::string password;
};

/// The record of the password; content only, no component reads it.
class GamePassword_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
  /// The password text.
  std::string password;
};

/// The record of the real key, reported by the object that the key opens.
class GameRealKey_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// The record of the snake (sequential input) puzzle.
class GameSnake_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// The record of the suit (sequential input) puzzle.
class GameSuit_SQ : public engine::DataAsset {
 public:
  /// The key the puzzle reports when solved.
  std::string gameName;
};

/// Makes the eleven record types (and `BookDetails`) loadable as data assets.
void registerMiniGameData(engine::Registry& reg);
