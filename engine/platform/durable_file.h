#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The system calls that put a file durably on disk, one virtual function each, so that a test
/// can make any one of them fail or stop there. The base class makes the calls themselves; each
/// returns what the system call returns, with errno set on failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  /// open(2).
  virtual int open(const char* path, int flags, mode_t mode);
  /// write(2).
  virtual ssize_t write(int fd, const void* data, size_t size);
  /// fsync(2).
  virtual int fsync(int fd);
  /// close(2).
  virtual int close(int fd);
  /// rename(2).
  virtual int rename(const char* from, const char* to);
  /// unlink(2).
  virtual int unlink(const char* path);

  /// The calls of the system itself.
  static FileCalls& system();
};

/// Replaces `file` with `text` so that at any moment it holds the old text or the new one, never
/// a part: a temporary file beside it is written, synced and renamed over it, then the folder is
/// synced. False with one line in `problem`; the old file is then untouched, unless only the
/// folder's sync failed, when the new text is in place but may not outlast a power cut.
bool replaceFile(FileCalls& files, const std::filesystem::path& file, std::string_view text, std::string& problem);

/// Creates `folder` and the missing folders above it, syncing the folder each new one is made
/// in. False with one line in `problem`.
bool createFolders(FileCalls& files, const std::filesystem::path& folder, std::string& problem);

/// Makes the entries of `folder` (a file created, renamed or removed in it) durable; an empty
/// `folder` is the current one. False with one line in `problem`.
bool syncFolder(FileCalls& files, const std::filesystem::path& folder, std::string& problem);

}  // namespace engine
