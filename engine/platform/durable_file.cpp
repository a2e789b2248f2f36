#include "engine/platform/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace engine {

int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileCalls::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

int FileCalls::fsync(int fd) { return ::fsync(fd); }

int FileCalls::close(int fd) { return ::close(fd); }

int FileCalls::rename(const char* from, const char* to) { return std::rename(from, to); }

int FileCalls::unlink(const char* path) { return ::unlink(path); }

FileCalls& FileCalls::system() {
  static FileCalls calls;
  return calls;
}

namespace {

std::string systemError() { return std::strerror(errno); }

bool writeAll(FileCalls& files, int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = files.write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A temporary file left by a crash is removed, so that the new one is made afresh: a folder or a
// link there, which the game never makes, cannot block every later write (a link goes itself,
// never what it points to), and a file sharing its data with another through a hard link is
// not truncated.
bool clearStaleTemp(const fs::path& temp, std::string& problem) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(temp, ec);
  if (ec || status.type() == fs::file_type::not_found) return true;
  fs::remove_all(temp, ec);
  if (!ec) return true;
  problem = "cannot remove the stale " + temp.string() + ": " + ec.message();
  return false;
}

}  // namespace

bool syncFolder(FileCalls& files, const fs::path& folder, std::string& problem) {
  // The parent of a relative path's first folder ("DATA" of "DATA/SAVE") is empty: the current folder.
  const fs::path open = folder.empty() ? fs::path(".") : folder;
  const int fd = files.open(open.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) {
    problem = "cannot open the folder " + folder.string() + ": " + systemError();
    return false;
  }
  bool ok = files.fsync(fd) == 0;
  if (!ok) problem = "cannot sync the folder " + folder.string() + ": " + systemError();
  if (files.close(fd) != 0 && ok) {
    ok = false;
    problem = "cannot sync the folder " + folder.string() + ": " + systemError();
  }
  return ok;
}

// Writes a temporary file beside `file`, syncs it and renames it over `file`, then syncs the
// folder: at any moment the folder holds the old file or the new one, never a partial one. The
// temporary file has a fixed name, so one left behind by a crash is replaced, never piled up.
bool replaceFile(FileCalls& files, const fs::path& file, std::string_view text, std::string& problem) {
  const fs::path temp = file.string() + ".tmp";
  if (!clearStaleTemp(temp, problem)) return false;
  const int fd = files.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    problem = "cannot create " + temp.string() + ": " + systemError();
    return false;
  }
  bool ok = writeAll(files, fd, text) && files.fsync(fd) == 0;
  if (!ok) problem = "cannot write " + temp.string() + ": " + systemError();
  if (files.close(fd) != 0 && ok) {
    ok = false;
    problem = "cannot write " + temp.string() + ": " + systemError();
  }
  if (ok && files.rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    problem = "cannot replace " + file.string() + ": " + systemError();
  }
  if (!ok) {
    files.unlink(temp.c_str());
    return false;
  }
  // The new file is in place; syncing the folder makes the rename itself durable.
  return syncFolder(files, file.parent_path(), problem);
}

// Creates `folder` and the folders above it that are missing, syncing the folder each new one
// is made in, so that a save written into them is not lost with their entries.
bool createFolders(FileCalls& files, const fs::path& folder, std::string& problem) {
  std::vector<fs::path> missing;
  std::error_code ec;
  fs::path start = folder;
  if (!start.has_filename()) start = start.parent_path();  // "DATA/SAVE/" is the folder "DATA/SAVE"
  for (fs::path f = start; !f.empty() && !fs::exists(f, ec); f = f.parent_path()) {
    missing.push_back(f);
    if (f == f.parent_path()) break;
  }
  fs::create_directories(folder, ec);
  if (ec) {
    problem = "cannot create the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (!syncFolder(files, it->parent_path(), problem)) return false;
  return true;
}

}  // namespace engine
