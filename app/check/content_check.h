#pragma once

#include <filesystem>

#include "app/interpreter.h"

namespace check {

/// Exit status of a check: the content is sound, it has problems, or it could not be read.
enum class CheckStatus { Clean = 0, Problems = 1, Unreadable = 2 };

/// Reads the content of `dir` without playing it, runs every check and writes one line per
/// problem to `output` ("FILE: LOCATION: what is wrong"), then one summary line.
CheckStatus checkContent(const std::filesystem::path& dir, runner::Output output);

}  // namespace check
