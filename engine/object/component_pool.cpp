/*
 * Hands out component memory from one pool per slot size. A request takes the latest freed slot,
 * else the next unused one, and a new block is added only when both run out. In AddressSanitizer
 * builds, slots not in use are poisoned so that stray accesses are reported.
 */
#include "engine/object/component_pool.h"

#include <array>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr size_t kGrain = alignof(std::max_align_t);
constexpr size_t kBlockBytes = 64 * 1024;
constexpr size_t kSizes = ComponentPool::kLargest / kGrain;

// Lives inside the freed slot itself, so the list needs no memory of its own.
struct FreeSlot {
  FreeSlot* next;
};

// The slots of one size: a list of freed ones (reused first, latest first) and the unused tail
// of the newest block.
struct SizePool {
  FreeSlot* freed = nullptr;
  std::byte* next = nullptr;
  std::byte* end = nullptr;
};

struct Pools {
  std::array<SizePool, kSizes> bySize;
  std::vector<std::unique_ptr<std::byte[]>> blocks;
};

// Never destroyed: a component freed during the process's exit still has its pool.
Pools& pools() {
  static Pools* all = new Pools;
  return *all;
}

// Rounds up to whole grains and counts from zero: with a 16-byte grain, 40 bytes give class 2, a
// 48-byte slot. Size 0 would wrap around, hence the check in the callers.
size_t sizeClass(size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ComponentPool::allocate(size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  const size_t slot = (sizeClass(size) + 1) * kGrain;
  SizePool& pool = pools().bySize[sizeClass(size)];
  if (FreeSlot* f = pool.freed) {
    POOL_UNPOISON(f, slot);
    pool.freed = f->next;
    return f;
  }
  if (pool.next == pool.end) {
    auto& block = pools().blocks.emplace_back(new std::byte[kBlockBytes]);
    pool.next = block.get();
    // Ends on a whole number of slots, so `next` meets `end` exactly: 48-byte slots use 65520 of
    // the 65536 bytes.
    pool.end = pool.next + kBlockBytes / slot * slot;
    POOL_POISON(pool.next, kBlockBytes);
  }
  void* p = pool.next;
  pool.next += slot;
  POOL_UNPOISON(p, slot);
  return p;
}

void ComponentPool::release(void* p, size_t size) noexcept {
  if (!p) return;
  if (size == 0 || size > kLargest) return ::operator delete(p);
  const size_t slot = (sizeClass(size) + 1) * kGrain;
  SizePool& pool = pools().bySize[sizeClass(size)];
  auto* f = static_cast<FreeSlot*>(p);
  // The link must be written before the slot is poisoned, and `allocate` unpoisons before reading
  // it.
  f->next = pool.freed;
  pool.freed = f;
  POOL_POISON(f, slot);
}

}  // namespace engine
