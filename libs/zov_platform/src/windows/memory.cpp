#include "zov_platform/memory.h"

namespace zov::platform {

// The Windows heap takes a large block straight from the system, and gives it back when it is freed.
void return_large_blocks() {}

}  // namespace zov::platform
