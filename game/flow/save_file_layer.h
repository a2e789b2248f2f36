#pragma once

#include <sys/types.h>

/// The system calls the save path makes to put its file on disk, one virtual function each, so
/// that a test can make any one of them fail or stop there. The base class makes the calls
/// themselves; each returns what the system call returns, with errno set on failure.
class SaveFileLayer {
 public:
  virtual ~SaveFileLayer() = default;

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

  /// The layer that makes the system calls.
  static SaveFileLayer& system();
};
