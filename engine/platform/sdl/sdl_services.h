#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/content_files.h"

struct SDL_RWops;

namespace engine {

/// Content read through SDL's RWops: files on the desktop, and on Android the assets of the app
/// package, which no file path reaches. The opener is SDL's file opener unless a test gives its
/// own (memory, say), so the package's branch runs on the desktop too.
class SdlContentFiles final : public ContentFiles {
 public:
  /// Opens `path` for reading, or null when there is none.
  using Opener = SDL_RWops* (*)(const char* path);

  /// Reads through `opener` (SDL's file opener when null).
  explicit SdlContentFiles(Opener opener = nullptr);

  bool read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
            std::string& problem) const override;
  bool read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
            std::string& problem) const override;
  bool exists(const std::filesystem::path& file) const override;

 private:
  template <typename Bytes>
  bool readInto(const std::filesystem::path& file, std::uintmax_t maxBytes, Bytes& bytes, std::string& problem) const;

  Opener opener_;
};

/// The application's private data folder as SDL gives it (a per-user folder on the desktop, the
/// app's internal storage on Android); empty when SDL has none.
std::filesystem::path sdlDataFolder(const std::string& appName);

/// The user's first preferred language as a BCP-47 tag ("zh-CN", "en"); empty when SDL knows none.
std::string sdlLanguageTag();

/// A log sink that writes each line through SDL_Log, which reaches the Android log.
void sdlLogLine(log::Level level, std::string_view text);

/// Makes SDL the way to content and to the log, as the phone needs: its package is read through
/// SDL's RWops and its log is SDL_Log's. Called once, first thing, where SDL starts the program.
void useSdlServices();

}  // namespace engine
