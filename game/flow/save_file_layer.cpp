/*
 * Passes each call straight to the operating system, with no retry and no logging: callers such as
 * `writeAll` handle short writes and EINTR.
 */
#include "game/flow/save_file_layer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// Without the leading `::` the name would find this member and recurse.
int SaveFileLayer::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t SaveFileLayer::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

int SaveFileLayer::fsync(int fd) { return ::fsync(fd); }

int SaveFileLayer::close(int fd) { return ::close(fd); }

int SaveFileLayer::rename(const char* from, const char* to) { return std::rename(from, to); }

int SaveFileLayer::unlink(const char* path) { return ::unlink(path); }

SaveFileLayer& SaveFileLayer::system() {
  static SaveFileLayer layer;
  return layer;
}
