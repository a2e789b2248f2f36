#include "engine/assets/worker_pool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(unsigned maxThreads)
    : maxThreads_(std::max(1u, std::min(maxThreads, std::max(1u, std::thread::hardware_concurrency())))) {}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::submit(std::function<void()> work) {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    // A new thread only when none waits for work, up to the limit.
    if (idle_ < queue_.size() && threads_.size() < maxThreads_) threads_.emplace_back(&WorkerPool::run, this);
  }
  wake_.notify_one();
}

void WorkerPool::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (stopping_) return;
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    work();
    // The task's captures go before the lock is taken again: they may hold the last reference
    // to something whose destructor takes a while.
    work = nullptr;
    lock.lock();
  }
}

}  // namespace engine
