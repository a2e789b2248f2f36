#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/game_save_data.h"
#include "game/flow/ordered_dict.h"

/// The save file's text: the records written in the one fixed form, and read back with every
/// check a file from outside needs.
class SaveDocument {
 public:
  /// A record read from a file. It owns the containers that its `GameSaveData` view borrows.
  struct Record {
    /// The field of that name in `GameSaveData`; each keeps its default when its member is missing.
    int32_t gameWeek = 0;
    /// Absent for null or a missing member.
    std::optional<std::string> currentScene;
    /// As read; the game writes 0.
    int32_t currentIndex = 0;
    /// Absent for null or a missing member, like the other containers.
    std::optional<OrderedDict<std::string, bool>> miniGameStateDict;
    /// Keys read by item name.
    std::optional<OrderedDict<ItemName, bool>> itemAvailableDict;
    /// Interactive object name to isDone.
    std::optional<OrderedDict<std::string, bool>> interactiveStateDict;
    /// Items read from their numbers.
    std::optional<std::vector<ItemName>> itemList;

    /// The record as a participant takes it; valid while this record lives.
    GameSaveData view();
    /// Same fields with the same values.
    friend bool operator==(const Record&, const Record&) = default;
  };

  /// Deepest nesting of objects and arrays accepted; the form itself needs three levels.
  static constexpr int kMaxDepth = 16;

  /// Writes `records` (class name to record) as the document: two-space indent, members in
  /// order, unfilled fields as 0 or null, no line break after the closing brace. False, with
  /// `problem` set, when a text is not valid UTF-8.
  static bool write(const OrderedDict<std::string, GameSaveData>& records, std::string& text, std::string& problem);

  /// Reads the records of `names` from `text` into `records`, in that order. A leading byte
  /// order mark is skipped and unknown members are ignored. False, with `problem` naming the
  /// place, when the text is not JSON, nests deeper than kMaxDepth, lacks one of the records,
  /// or holds a field of the wrong type.
  static bool read(std::string_view text, const std::vector<std::string>& names,
                   OrderedDict<std::string, Record>& records, std::string& problem);
};
