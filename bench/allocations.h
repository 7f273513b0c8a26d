// Counts the heap allocations that the calling thread makes, through zov_bench's own operator new.
#pragma once

#include <cstdint>

namespace zov::bench {

// Allocations made by this thread since the program started.
std::uint64_t allocations_so_far();

}  // namespace zov::bench
