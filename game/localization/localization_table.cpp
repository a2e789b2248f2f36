/*
 * Reads the localization CSV into a table and connects that reader to the resource system. The
 * loader fetches the file's text, and the reader then checks the header and each row's column
 * count, key name and key number before appending the row. The first bad row ends the read with an
 * error naming its line, while a repeated key only logs a warning.
 */
#include "game/localization/localization_table.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/assets/csv_reader.h"
#include "engine/assets/file_bytes.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/platform/content_files.h"
#include "game/localization/localization_excel_config.h"

namespace Lexora {
namespace {

// The column order is part of the format: the reader takes the key's name from field 0 and its
// number from field 1, and the texts from field 2 on must follow the numbers of `LanguageType`.
constexpr std::array<std::string_view, 4> kHeader{"keyName", "key", "Chinese", "English"};

std::string at(std::string_view label, size_t line) { return std::string(label) + ":" + std::to_string(line) + ": "; }

std::string headerText() {
  std::string text;
  for (std::string_view column : kHeader) text += (text.empty() ? "" : ",") + std::string(column);
  return text;
}

std::shared_ptr<engine::Resource> loadTable(const std::filesystem::path& file, std::string_view label,
                                            engine::Resources&, std::string& error) {
  std::string text;
  std::string problem;
  if (!engine::contentFiles().read(file, engine::kMaxContentFileBytes, text, problem)) {
    error = std::string(label) + ": " + problem;
    return nullptr;
  }
  auto table = std::make_shared<LocalizationData>();
  // A partly filled table is dropped here, since the local pointer is its only owner.
  if (!ReadLocalizationTable(text, label, *table, error)) return nullptr;
  return table;
}

}  // namespace

// Rows are appended while later ones are still unchecked, so after a false return the table may
// hold the rows before the bad one; use it only when this returns true.
bool ReadLocalizationTable(std::string_view csv, std::string_view label, LocalizationData& table, std::string& error) {
  std::vector<engine::CsvRecord> records;
  if (!engine::readCsv(csv, label, records, error)) return false;
  if (records.empty() ||
      !std::equal(records[0].fields.begin(), records[0].fields.end(), kHeader.begin(), kHeader.end())) {
    error = at(label, records.empty() ? 1 : records[0].line) + "expected the header " + headerText();
    return false;
  }
  // Indexed by key number; 0 means that the key has had no row yet.
  std::vector<size_t> firstLine(kTextKeyCount, 0);
  table.localizationTxts.clear();
  table.localizationTxts.reserve(records.size() - 1);
  for (size_t r = 1; r < records.size(); ++r) {
    const engine::CsvRecord& record = records[r];
    const std::vector<std::string>& fields = record.fields;
    if (fields.size() != kHeader.size()) {
      error = at(label, record.line) + "expected " + std::to_string(kHeader.size()) + " columns (" + headerText() +
              "), found " + std::to_string(fields.size());
      return false;
    }
    const std::optional<TextKey> key = TextKeyNamed(fields[0]);
    if (!key) {
      error = at(label, record.line) + "\"" + fields[0] + "\" is no text key (s100001 to s400540)";
      return false;
    }
    const auto number = static_cast<int32_t>(*key);
    int32_t written = -1;
    const auto [end, ec] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), written);
    // The whole field must be the number: "12x" parses as 12 but stops before the x, and an empty
    // field gives an error code. Comparing with the key's own number catches a row whose name and
    // number disagree.
    if (ec != std::errc() || end != fields[1].data() + fields[1].size() || written != number) {
      error = at(label, record.line) + "key \"" + fields[1] + "\" is not the number of " + fields[0] + " (" +
              std::to_string(number) + ")";
      return false;
    }
    size_t& first = firstLine[static_cast<size_t>(number)];
    // Only the first line is remembered, so a third row for the same key is also reported against
    // the first. The repeated row is still appended.
    if (first != 0)
      engine::log::info(at(label, record.line) + "warning: " + fields[0] + " has a row already on line " +
                        std::to_string(first) + "; lookups answer with that first row");
    else
      first = record.line;
    table.localizationTxts.emplace_back(fields[0], std::span<const std::string>(fields).subspan(2));
  }
  return true;
}

void AddLocalizationTableLoader(engine::Resources& resources) {
  resources.addLoader<LocalizationData>({".csv"}, &loadTable, engine::Resources::OnFailure::FailTheScene);
}

bool CheckLocalizationTable(engine::Resources& resources, std::string& error) {
  const std::string& path = LocalizationExcelConfig::loadAssetPath;
  // A missing table file passes the check. The resource path has no extension, so it is added just
  // for this test.
  if (!engine::contentFiles().exists(resources.folder() / (path + ".csv"))) return true;
  return resources.check<const LocalizationData>(path, error) != nullptr;
}

}  // namespace Lexora
