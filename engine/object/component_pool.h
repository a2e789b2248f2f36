#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Where components live: every size of component (so, in practice, every component class) is
/// carved from its own 64 KiB blocks, one after the other, so that components built together lie
/// side by side and the per-frame walk reads memory in order instead of hopping over the heap.
/// A freed slot is reused by the next component of its size; blocks are kept for the process's
/// life. Components above `kLargest` bytes come from the ordinary heap. Engine thread only.
class ComponentPool {
 public:
  /// Components larger than this are not pooled.
  static constexpr size_t kLargest = 1024;

  /// Memory for one component of `size` bytes, aligned for any ordinary type.
  static void* allocate(size_t size);
  /// Gives back what `allocate(size)` returned.
  static void release(void* p, size_t size) noexcept;
};

}  // namespace engine
