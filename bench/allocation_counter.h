#pragma once

#include <cstddef>

namespace bench {

/// Number of heap allocations made by this process so far (the benchmark binary replaces the
/// global operator new to count them).
size_t allocations();

}  // namespace bench
