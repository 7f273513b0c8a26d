// How the process holds its memory.
#pragma once

#include <cstddef>

namespace zov::platform {

// Once at start-up: a large block goes back to the system as soon as it is freed. Otherwise the heaps of
// the threads that loaded and decoded a bank keep its pages after it has been swapped out, a little more
// with every swap.
void return_large_blocks();

// Lets the system map the pages of `bytes` at `data` now, without changing what they hold, so that the
// thread that writes there later does not stop at each one. Only a hint: the memory may be written meanwhile.
void map_ahead(void* data, std::size_t bytes);

// The memory that the process holds, as the system and as the C library's allocator see it.
struct ProcessMemory {
  double resident_mb = 0;
  double allocated_mb = 0;  // what the allocator has handed out and not had back
};

ProcessMemory process_memory();

}  // namespace zov::platform
