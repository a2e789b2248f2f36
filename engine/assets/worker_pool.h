#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that run background work (reading scene files, decoding pictures and sounds)
/// in the order it was handed over. Threads start only when work arrives, so a run that never
/// loads in the background never starts one. Destroying the pool drops the work not yet begun
/// and waits for what is running; work must therefore name only what outlives the pool, or hold
/// what it writes to by shared pointer.
class WorkerPool {
 public:
  /// At most this many threads run at once.
  static constexpr unsigned kMaxThreads = 4;

  /// A pool of at most `maxThreads` threads (and never more than the machine has cores).
  explicit WorkerPool(unsigned maxThreads = kMaxThreads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// Queues `work` to run on one of the pool's threads.
  void submit(std::function<void()> work);

 private:
  void run();

  // A queue of owning closures: each task carries its own captures, which a delegate cannot.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  unsigned maxThreads_;
  unsigned idle_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
