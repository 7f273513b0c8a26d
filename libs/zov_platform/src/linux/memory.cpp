#include "zov_platform/memory.h"

#include <malloc.h>

namespace zov::platform {
namespace {

constexpr int large_block = 1 << 20;  // bytes

}  // namespace

// The C library raises its bound to the size of each large block that is freed, and keeps up to twice
// that much free at the top of a thread's heap; a fixed bound stops both.
void return_large_blocks() {
  mallopt(M_MMAP_THRESHOLD, large_block);
}

}  // namespace zov::platform
