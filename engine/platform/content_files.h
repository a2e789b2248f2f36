#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Where the game's content is read from: every read of content (scene files, game.json, data
/// assets, pictures, sounds, videos, fonts, text assets, the localization table) goes through
/// the one reader the platform sets. The desktop reads files; a phone reads its app package.
/// Saves and settings live in the data folder and are files everywhere, so they do not use it.
/// Background scene loads read through it from worker threads, so a reader must take reads from
/// several threads at once: each read opens, reads and closes its own handle.
class ContentFiles {
 public:
  virtual ~ContentFiles() = default;
  /// Reads the whole of `file` into `bytes`; refuses one larger than `maxBytes`. On failure
  /// false with `problem` saying why, to follow "NAME: " in an error line ("cannot open the
  /// file" when it is missing).
  virtual bool read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                    std::string& problem) const = 0;
  /// The same, into a byte vector.
  virtual bool read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                    std::string& problem) const = 0;
  /// True when `file` is there to be read.
  virtual bool exists(const std::filesystem::path& file) const = 0;
};

/// The desktop's content: plain files, read by the reader that refuses what is not a regular file.
class DiskContentFiles final : public ContentFiles {
 public:
  bool read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
            std::string& problem) const override;
  bool read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
            std::string& problem) const override;
  bool exists(const std::filesystem::path& file) const override;
};

/// The reader content goes through: the disk's until the platform sets another.
const ContentFiles& contentFiles();
/// Makes `files` the reader content goes through (null: the disk's again). Set it before
/// anything is read; it must outlive every read.
void setContentFiles(const ContentFiles* files);

}  // namespace engine
