// Decaying filters and tails end in denormal numbers, which are very slow. The signal code has no guards
// of its own against them: every thread that runs it calls this first.
#pragma once

#ifdef __SSE2__
#include <pmmintrin.h>
#endif

namespace zov::synth {

inline void flush_denormals_to_zero() {
#ifdef __SSE2__
  _mm_setcsr(_mm_getcsr() | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON);
#endif
}

}  // namespace zov::synth
