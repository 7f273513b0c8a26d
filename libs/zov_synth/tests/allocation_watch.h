// Sees every `new` and `delete` of the test program, to prove that real-time code has none and that a
// reader asks for no more than a file warrants.
#pragma once

#include <cstddef>

#include "zov_base/function_ref.h"

namespace zov::synth {

// How often `work` allocates or frees, on the calling thread.
std::size_t heap_calls_during(FunctionRef<void()> work);
// How many bytes `work` asks for on the calling thread, all its requests added up, whatever it frees.
std::size_t heap_bytes_during(FunctionRef<void()> work);

}  // namespace zov::synth
