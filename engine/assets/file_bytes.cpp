#include "engine/assets/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/content_files.h"

namespace engine {
namespace {

// Closes the descriptor whichever way reading ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor number a second time, perhaps after the system had
  // given it to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads errno, so it must run before another library call can change it.
std::string systemError() { return std::strerror(errno); }

template <typename Bytes>
bool readInto(const std::filesystem::path& file, std::uintmax_t maxBytes, Bytes& bytes, std::string& problem) {
  if (hasControlCharacter(file.native())) {
    problem = "the name holds a control character";
    return false;
  }
  // Non-blocking, so that opening a FIFO returns at once; it is refused just below, before any read.
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    problem = errno == ENOENT || errno == ENOTDIR ? "cannot open the file" : "cannot open the file: " + systemError();
    return false;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    problem = "cannot read the file: " + systemError();
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
    return false;
  }
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  const std::string tooLarge = "larger than the " + std::to_string(maxBytes) + " bytes allowed";
  if (size > maxBytes) {
    problem = std::to_string(size) + " bytes, " + tooLarge;
    return false;
  }
  // The file may change while it is read: read to its end, but never much past the limit. One
  // byte of room past the size lets the read that finds the end go without a larger buffer
  // (growing one would double it and copy the whole file).
  bytes.resize(static_cast<size_t>(size) + 1);
  size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) {
      if (filled > maxBytes) break;
      bytes.resize(filled + 4096);
    }
    const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      problem = "cannot read the file: " + systemError();
      return false;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  if (filled > maxBytes) {
    problem = "grew while it was read, " + tooLarge;
    return false;
  }
  bytes.resize(filled);
  return true;
}

}  // namespace

bool hasControlCharacter(std::string_view name) {
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

bool readFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                   std::string& problem) {
  return readInto(file, maxBytes, bytes, problem);
}

bool readFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                   std::string& problem) {
  return readInto(file, maxBytes, bytes, problem);
}

bool readMediaFile(const std::filesystem::path& file, std::string_view label, std::vector<uint8_t>& bytes,
                   std::string& error) {
  const std::string name = label.empty() ? file.string() : std::string(label);
  std::string problem;
  if (contentFiles().read(file, kMaxMediaFileBytes, bytes, problem)) return true;
  error = name + ": " + problem;
  return false;
}

}  // namespace engine
