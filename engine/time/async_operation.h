#pragma once

#include <memory>

namespace engine {

/// Progress of work that finishes in a later frame (a scene load or unload). Routines can wait
/// for it; `failed` tells a load that could not be completed.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  /// Ends the operation; `ok` false marks it failed.
  void finish(bool ok) {
    done_ = true;
    failed_ = !ok;
  }

 private:
  bool done_ = false;
  bool failed_ = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
