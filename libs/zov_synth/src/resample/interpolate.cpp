/*
 * Computes the signal at a list of places as weighted sums of neighbouring frames. A vectorised
 * routine takes as many places as fill whole vectors, and a scalar loop finishes the rest. The
 * kernel's number of taps decides between the cubic and the sinc form.
 */
#include "resample/interpolate.h"

namespace zov::synth {
namespace {

// The even and odd products are paired as in the SSE2 form. Float addition depends on order, so
// another grouping could change the last bits.
float cubic_at(const float* x, const float* w) {
  return (x[0] * w[0] + x[2] * w[2]) + (x[1] * w[1] + x[3] * w[3]);
}

float sinc_at(const float* x, const float* w) {
  const auto lane = [&](int i) {
    return (x[i] * w[i] + x[i + 8] * w[i + 8]) + (x[i + 4] * w[i + 4] + x[i + 12] * w[i + 12]);
  };
  return (lane(0) + lane(2)) + (lane(1) + lane(3));
}

// Returns how many places are done; for scalar that is 0. The cubic kernel uses SSE2 even where
// AVX2 is present.
std::size_t interpolate_vectors(const Kernel& kernel, const float* window, std::span<const Place> places,
                                float* out, InstructionSet set) {
  if (set == InstructionSet::scalar) return 0;
  if (kernel.taps() == cubic_taps) return vectorised::cubic_sse2(kernel.rows(), window, places, out);
  if (set == InstructionSet::avx2) return vectorised::sinc_avx2(kernel.rows(), window, places, out);
  return vectorised::sinc_sse2(kernel.rows(), window, places, out);
}

}  // namespace

InstructionSet best_instruction_set() {
  // SSE2 belongs to every x86-64 processor and needs no test.
  return __builtin_cpu_supports("avx2") ? InstructionSet::avx2 : InstructionSet::sse2;
}

void interpolate(const Kernel& kernel, const float* window, std::span<const Place> places, float* out,
                 InstructionSet set) {
  const auto rows = kernel.rows();
  // Of 11 places with a sinc kernel and AVX2, the vectors do 8 and this loop does 8, 9 and 10.
  for (auto i = interpolate_vectors(kernel, window, places, out, set); i < places.size(); ++i) {
    const float* const frames = window + frame_of(places[i]);
    const float* const weights = rows.at(places[i]);
    out[i] = kernel.taps() == cubic_taps ? cubic_at(frames, weights) : sinc_at(frames, weights);
  }
}

}  // namespace zov::synth
