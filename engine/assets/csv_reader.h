#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One record of a CSV table: its fields, and the line of the file on which it starts.
struct CsvRecord {
  size_t line = 0;
  std::vector<std::string> fields;
};

/// Reads CSV text as RFC 4180 writes it: fields separated by commas, records ended by CR LF or
/// LF (the last one optionally), a field in double quotes may hold commas, line breaks and
/// doubled quotes. The text is UTF-8, with or without a byte order mark; a line with nothing on
/// it holds no record. On failure returns false with one line "LABEL:LINE: problem" in `error`
/// (`label` names the file) and leaves `records` with what was read before the fault.
bool readCsv(std::string_view text, std::string_view label, std::vector<CsvRecord>& records, std::string& error);

}  // namespace engine
