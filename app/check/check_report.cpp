/*
 * Both ways of adding end in one linear search for an equal line, so duplicates are dropped on
 * entry and the rest keep their order.
 */
#include "app/check/check_report.h"

#include <algorithm>

namespace check {

void CheckReport::add(std::string_view file, std::string_view location, std::string_view problem) {
  std::string line(file);
  line += ": ";
  if (!location.empty()) {
    line += location;
    line += ": ";
  }
  line += problem;
  addLine(std::move(line));
}

void CheckReport::addLine(std::string line) {
  if (std::find(lines_.begin(), lines_.end(), line) == lines_.end()) lines_.push_back(std::move(line));
}

}  // namespace check
