/*
 * Turns a content folder into lines of output and a status. Loading fills the report with the
 * loaders' problems, the checks add theirs to the same report, and its lines are written only
 * after the last check has run. Content that cannot be read ends before the checks, without a
 * summary line.
 */
#include "app/check/content_check.h"

#include <algorithm>
#include <string>

#include "app/check/check_report.h"
#include "app/check/checked_content.h"
#include "app/check/checks.h"

namespace check {

CheckStatus checkContent(const std::filesystem::path& dir, runner::Output output) {
  CheckReport report;
  std::string error;
  const std::unique_ptr<CheckedContent> content = CheckedContent::load(dir, report, error);
  if (!content) {
    // One line for each problem, as for content that was read.
    size_t start = 0;
    // Runs at least once, so even an empty message writes a line. When no line break is left,
    // `find` gives `npos`, which `min` cuts to the message's length.
    do {
      const size_t end = std::min(error.find('\n', start), error.size());
      output("cannot read the content: " + error.substr(start, end - start));
      start = end + 1;
    } while (start < error.size());
    return CheckStatus::Unreadable;
  }
  checkNames(*content, report);
  checkTexts(*content, report);
  checkObjects(*content, report);
  checkSounds(*content, report);
  checkPuzzles(*content, report);
  checkRoutes(*content, report);
  for (const std::string& line : report.lines()) output(line);
  const size_t count = report.lines().size();
  output("adventure --check: " +
         (count == 0 ? std::string("no problems") : std::to_string(count) + (count == 1 ? " problem" : " problems")));
  return count == 0 ? CheckStatus::Clean : CheckStatus::Problems;
}

}  // namespace check
