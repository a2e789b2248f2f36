#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A media file larger than this is refused before it is read: far beyond anything the game ships.
constexpr std::uintmax_t kMaxMediaFileBytes = 256u << 20;
/// A content file of any kind larger than this is refused before it is read.
constexpr std::uintmax_t kMaxContentFileBytes = kMaxMediaFileBytes;

/// True when a file name holds a NUL or another control character: such a name is refused
/// wherever a name from outside becomes a path.
bool hasControlCharacter(std::string_view name);

/// Reads a whole file from the disk into `bytes`: how the desktop's content reader
/// (`DiskContentFiles`) and the data folder's files (the save, the settings) are read. Refuses a name with
/// a control character, and anything that is not a regular file (a folder, a FIFO, a device)
/// before reading a byte of it, so it never blocks; refuses a file larger than `maxBytes`. On
/// failure returns false with `problem` saying why, to follow "NAME: " in an error line ("cannot
/// open the file" when it is missing; the system's reason for other failures).
bool readFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                   std::string& problem);
/// The same, into a byte vector.
bool readFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                   std::string& problem);

/// Reads a whole media file (a sound, a video) of at most kMaxMediaFileBytes through the content
/// reader (`contentFiles`). On failure returns false with one line "NAME: problem" in `error`, NAME being `label`
/// or else the path.
bool readMediaFile(const std::filesystem::path& file, std::string_view label, std::vector<uint8_t>& bytes,
                   std::string& error);

}  // namespace engine
