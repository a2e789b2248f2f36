#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace check {

/// The problems the content checker found, one line each: "FILE: LOCATION: what is wrong", in
/// the order they were found. The same line is kept once, however many checks meet it.
class CheckReport {
 public:
  /// Adds a problem of `file` (relative to the content folder) at the JSON `location` inside it
  /// (empty for the file as a whole).
  void add(std::string_view file, std::string_view location, std::string_view problem);
  /// Adds a line that already names its file and place (the scene loader's and the resource
  /// loaders' error lines).
  void addLine(std::string line);

  /// Every problem line, in the order found.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace check
