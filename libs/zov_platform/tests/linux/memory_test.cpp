#include "zov_platform/memory.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace zov::platform {
namespace {

std::size_t resident_bytes() {
  std::size_t pages = 0;
  std::size_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A bank of this size loaded twice: the first time raises the C library's own bound for large blocks,
// which leaves the second in the heap, where freeing it gives nothing back.
TEST(Memory, ALargeBlockLeavesWhenFreed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator holds on to what is freed";
#endif
  return_large_blocks();
  constexpr std::size_t bank = 16 << 20;
  for (int load = 0; load < 2; ++load) {
    const std::size_t before = resident_bytes();
    auto block = std::make_unique_for_overwrite<char[]>(bank);
    std::memset(block.get(), 1, bank);
    EXPECT_GT(resident_bytes(), before + bank / 2) << load;
    block.reset();
    EXPECT_LT(resident_bytes(), before + bank / 4) << load;
  }
}

}  // namespace
}  // namespace zov::platform
