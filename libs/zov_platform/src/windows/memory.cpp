#include "zov_platform/memory.h"

#include "zov_platform/win32.h"

#include <malloc.h>
#include <psapi.h>

namespace zov::platform {

// The Windows heap takes a large block straight from the system, and gives it back when it is freed.
void return_large_blocks() {}

// Here the pages are met as they are written.
void map_ahead(void*, std::size_t) {}

ProcessMemory process_memory() {
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof(PROCESS_MEMORY_COUNTERS)};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  // The C library's heap, block by block: slow, but only a benchmark asks.
  double allocated = 0;
  _HEAPINFO block{};
  while (_heapwalk(&block) == _HEAPOK) {
    if (block._useflag == _USEDENTRY) allocated += static_cast<double>(block._size);
  }
  return {.resident_mb = static_cast<double>(counters.WorkingSetSize) / 1e6, .allocated_mb = allocated / 1e6};
}

}  // namespace zov::platform
