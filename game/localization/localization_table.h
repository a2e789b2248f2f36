#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/localization/localization_data.h"

namespace engine {
class Resource;
class Resources;
}  // namespace engine

namespace Lexora {

/// Builds the table from its CSV form: the header `keyName,key,Chinese,English`, then one row per
/// key with the key's name, its number and its text in each language (markup passes through).
/// A row whose name is no key, whose number is not its key's, or that lacks a column, and a
/// malformed CSV line, fail the whole table: false with one line "LABEL:LINE: problem" in
/// `error`. A second row of one key is kept (lookups answer with the first) and reported as a
/// warning line.
bool ReadLocalizationTable(std::string_view csv, std::string_view label, LocalizationData& table, std::string& error);

/// Lets `resources` load `LocalizationData` from the table's CSV file (".csv"); a table that
/// fails to load is bad content.
void AddLocalizationTableLoader(engine::Resources& resources);

/// Loads the content's table when it has one, so that a bad table stops the game at its start:
/// true when there is no table file or the table loads, else false with the table's error line.
bool CheckLocalizationTable(engine::Resources& resources, std::string& error);

}  // namespace Lexora
