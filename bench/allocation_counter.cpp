/*
 * Replaces the global new and delete to count allocation requests and track the heap bytes
 * currently held. Bytes are malloc's usable sizes, which can exceed what was asked for.
 */
#include "allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> count{0};
std::atomic<size_t> live{0};

void* allocate(size_t size) {
  count.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here.
  if (void* p = std::malloc(size ? size : 1)) {
    live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
    return p;
  }
  throw std::bad_alloc();
}

void release(void* p) {
  if (!p) return;
  // The size has to be read before free, and matches what allocate added.
  live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

size_t bench::allocations() { return count.load(std::memory_order_relaxed); }
size_t bench::liveBytes() { return live.load(std::memory_order_relaxed); }

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
