#pragma once

#include <cstddef>

namespace bench {

/// Number of heap allocations made by this process so far (the benchmark binary replaces the
/// global operator new to count them).
size_t allocations();
/// Bytes of the heap held now through operator new (usable sizes, without the allocator's own
/// bookkeeping).
size_t liveBytes();

}  // namespace bench
