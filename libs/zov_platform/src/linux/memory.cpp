#include "zov_platform/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "zov_platform/primitives.h"

namespace zov::platform {
namespace {

constexpr int large_block = 1 << 20;  // bytes

}  // namespace

// The C library raises its bound to the size of each large block that is freed, and keeps up to twice
// that much free at the top of a thread's heap; a fixed bound stops both.
void return_large_blocks() {
  mallopt(M_MMAP_THRESHOLD, large_block);
}

void map_ahead(void* data, std::size_t bytes) {
  primitives::populate(data, bytes);
}

ProcessMemory process_memory() {
  std::size_t pages = 0;
  std::size_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const auto allocated = mallinfo2();
  return {.resident_mb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6,
          .allocated_mb = static_cast<double>(allocated.uordblks + allocated.hblkhd) / 1e6};
}

}  // namespace zov::platform
