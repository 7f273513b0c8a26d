/*
 * Reads the resident page count from Linux's `/proc/self/statm` and the allocator's totals from
 * `mallinfo2`, giving both in megabytes of a million bytes.
 */
#include "process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace zov::bench {

ProcessMemory process_memory() {
  std::size_t pages = 0;
  std::size_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const auto allocated = mallinfo2();
  // Blocks that malloc maps on their own are counted apart, in `hblkhd`, hence the sum.
  return {.resident_mb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6,
          .allocated_mb = static_cast<double>(allocated.uordblks + allocated.hblkhd) / 1e6};
}

}  // namespace zov::bench
