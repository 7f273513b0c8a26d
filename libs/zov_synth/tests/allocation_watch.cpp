/*
 * Replaces the global allocation operators with ones that count per thread, and measures a piece
 * of work by the difference in the counts before and after it. Memory taken by calling `malloc`
 * directly is not seen.
 */
#include "allocation_watch.h"

#include <xmmintrin.h>

#include <algorithm>
#include <new>

namespace {

// Never reset, so measurements can nest, and what other threads allocate does not disturb them.
thread_local std::size_t heap_calls = 0;
thread_local std::size_t heap_bytes = 0;

// A size of zero still gets a byte, as `new` must not return null for it. A failed request counts
// too.
void* allocate(std::size_t size, std::align_val_t alignment = std::align_val_t{16}) noexcept {
  ++heap_calls;
  heap_bytes += size;
  return _mm_malloc(std::max<std::size_t>(size, 1), static_cast<std::size_t>(alignment));
}

// For the throwing forms alone; the nothrow ones hand the null on.
void* or_throw(void* memory) {
  if (!memory) throw std::bad_alloc();
  return memory;
}

// Deleting null counts as nothing, so a `new` and its `delete` make two calls. Memory from
// `_mm_malloc` has to go back through `_mm_free`.
void deallocate(void* memory) noexcept {
  if (memory) ++heap_calls;
  _mm_free(memory);
}

}  // namespace

// Every form, because a sanitizer's own do not pass through one another.
// clang-format off
void* operator new(std::size_t size) { return or_throw(allocate(size)); }
void* operator new[](std::size_t size) { return or_throw(allocate(size)); }
void* operator new(std::size_t size, std::align_val_t to) { return or_throw(allocate(size, to)); }
void* operator new[](std::size_t size, std::align_val_t to) { return or_throw(allocate(size, to)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { deallocate(memory); }
void operator delete[](void* memory) noexcept { deallocate(memory); }
void operator delete(void* memory, std::size_t) noexcept { deallocate(memory); }
void operator delete[](void* memory, std::size_t) noexcept { deallocate(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { deallocate(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { deallocate(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { deallocate(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { deallocate(memory); }
// clang-format on

namespace zov::synth {

std::size_t heap_calls_during(FunctionRef<void()> work) {
  const auto before = heap_calls;
  work();
  return heap_calls - before;
}

// Frees take nothing off: 100 bytes asked for, freed and asked for again make 200.
std::size_t heap_bytes_during(FunctionRef<void()> work) {
  const auto before = heap_bytes;
  work();
  return heap_bytes - before;
}

}  // namespace zov::synth
