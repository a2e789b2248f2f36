#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A media file larger than this is refused before it is read: far beyond anything the game ships.
constexpr std::uintmax_t kMaxMediaFileBytes = 256u << 20;

/// Reads a whole media file (`kind` names it in errors: "sound", "video"). On failure returns
/// false with one line "NAME: problem" in `error`, NAME being `label` or else the path.
bool readMediaFile(const std::filesystem::path& file, std::string_view label, std::string_view kind,
                   std::vector<uint8_t>& bytes, std::string& error);

}  // namespace engine
