#include "engine/platform/sdl/sdl_services.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/file_bytes.h"

namespace engine {
namespace {

SDL_RWops* openFile(const char* path) { return SDL_RWFromFile(path, "rb"); }

// Closes the stream whichever way reading ends.
struct Closer {
  SDL_RWops* stream;
  ~Closer() {
    if (stream) SDL_RWclose(stream);
  }
};

}  // namespace

SdlContentFiles::SdlContentFiles(Opener opener) : opener_(opener ? opener : &openFile) {}

template <typename Bytes>
bool SdlContentFiles::readInto(const std::filesystem::path& file, std::uintmax_t maxBytes, Bytes& bytes,
                               std::string& problem) const {
  if (hasControlCharacter(file.native())) {
    problem = "the name holds a control character";
    return false;
  }
  const Closer in{opener_(file.c_str())};
  if (!in.stream) {
    problem = "cannot open the file";
    return false;
  }
  const Sint64 size = SDL_RWsize(in.stream);
  const std::string tooLarge = "larger than the " + std::to_string(maxBytes) + " bytes allowed";
  if (size >= 0 && static_cast<std::uintmax_t>(size) > maxBytes) {
    problem = std::to_string(size) + " bytes, " + tooLarge;
    return false;
  }
  // A stream that does not know its size is read in pieces, never much past the limit. One byte
  // of room past a known size lets the read that finds the end go without a larger buffer
  // (growing one would copy the whole file).
  bytes.resize(size > 0 ? static_cast<size_t>(size) + 1 : 0);
  size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) {
      if (filled > maxBytes) break;
      bytes.resize(filled + 4096);
    }
    const size_t got = SDL_RWread(in.stream, bytes.data() + filled, 1, bytes.size() - filled);
    if (got == 0) break;
    filled += got;
  }
  if (filled > maxBytes) {
    problem = "grew while it was read, " + tooLarge;
    return false;
  }
  // SDL reports a failed read as the end: a stream that ends before its size is a failure, never
  // a shorter file.
  if (size >= 0 && filled < static_cast<size_t>(size)) {
    problem =
        "cannot read the file: it ended after " + std::to_string(filled) + " of its " + std::to_string(size) + " bytes";
    return false;
  }
  bytes.resize(filled);
  return true;
}

bool SdlContentFiles::read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                           std::string& problem) const {
  return readInto(file, maxBytes, bytes, problem);
}

bool SdlContentFiles::read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                           std::string& problem) const {
  return readInto(file, maxBytes, bytes, problem);
}

bool SdlContentFiles::exists(const std::filesystem::path& file) const {
  if (hasControlCharacter(file.native())) return false;
  const Closer in{opener_(file.c_str())};
  return in.stream != nullptr;
}

std::filesystem::path sdlDataFolder(const std::string& appName) {
  char* path = SDL_GetPrefPath("", appName.c_str());
  if (!path) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

std::string sdlLanguageTag() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string tag;
  if (locales[0].language) {
    tag = locales[0].language;
    if (locales[0].country) tag += std::string("-") + locales[0].country;
  }
  SDL_free(locales);
  return tag;
}

void sdlLogLine(log::Level level, std::string_view text) {
  const int length = static_cast<int>(std::min<size_t>(text.size(), 1 << 20));
  if (level == log::Level::Error)
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%.*s", length, text.data());
  else
    SDL_Log("%.*s", length, text.data());
}

void useSdlServices() {
  static const SdlContentFiles files;
  setContentFiles(&files);
  log::setSink(&sdlLogLine);
}

}  // namespace engine
