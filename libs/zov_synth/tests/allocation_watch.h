// Sees every `new` and `delete` of the test program, to prove that real-time code has none.
#pragma once

#include <cstddef>

#include "zov_base/function_ref.h"

namespace zov::synth {

// How often `work` allocates or frees, on the calling thread.
std::size_t heap_calls_during(FunctionRef<void()> work);

}  // namespace zov::synth
