#include "zov_platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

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
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
  // Older kernels do not know the advice, and a refusal changes nothing.
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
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
