// The replaceable operator new and delete of the whole program, counting on each thread. The other forms of
// both (arrays, nothrow, sized) come to these two; the aligned forms are left as they are.
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace zov::bench {

std::uint64_t allocations_so_far() {
  return allocations;
}

}  // namespace zov::bench
