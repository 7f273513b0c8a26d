// The memory that the process holds, as the system and as the C library's allocator see it.
#pragma once

namespace zov::bench {

struct ProcessMemory {
  double resident_mb = 0;
  double allocated_mb = 0;  // what the allocator has handed out and not had back
};

ProcessMemory process_memory();

}  // namespace zov::bench
