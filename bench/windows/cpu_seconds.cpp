// Windows' clock() counts the wall time since the program started, so the processor time is asked for.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdint>

#include "bench.h"

namespace zov::bench {
namespace {

double seconds_of(FILETIME time) {
  const auto ticks = static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
  return static_cast<double>(ticks) / 1e7;  // in 100 ns
}

}  // namespace

double cpu_seconds() {
  FILETIME created, ended, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
  return seconds_of(kernel) + seconds_of(user);
}

std::size_t resident_bytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.WorkingSetSize;
}

}  // namespace zov::bench
