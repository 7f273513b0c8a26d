// How the process holds its memory.
#pragma once

namespace zov::platform {

// Once at start-up: a large block goes back to the system as soon as it is freed. Otherwise the heaps of
// the threads that loaded and decoded a bank keep its pages after it has been swapped out, a little more
// with every swap.
void return_large_blocks();

}  // namespace zov::platform
