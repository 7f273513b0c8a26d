/*
 * Interpolates four places at a time with SSE2. For each place a kernel-specific function leaves
 * four partial sums, and a shared loop folds four such vectors into four output samples.
 */
#include <emmintrin.h>

#include "resample/interpolate.h"

namespace zov::synth::vectorised {
namespace {

__m128 products(const float* frames, const float* weights) {
  // A place may start at any frame, so frames are loaded unaligned. The weights must lie on a
  // 16-byte boundary, or the aligned load faults.
  return _mm_loadu_ps(frames) * _mm_load_ps(weights);
}

// Lane n of the result is the sum over the n-th argument: a transposition that adds as it goes.
__m128 sums_of(__m128 a, __m128 b, __m128 c, __m128 d) {
  // This holds a0+a2, b0+b2, a1+a3, b1+b3. The last step adds its upper half to its lower, which
  // gives the grouping of cubic_at.
  const __m128 ab = _mm_unpacklo_ps(a, b) + _mm_unpackhi_ps(a, b);
  const __m128 cd = _mm_unpacklo_ps(c, d) + _mm_unpackhi_ps(c, d);
  return _mm_movelh_ps(ab, cd) + _mm_movehl_ps(cd, ab);
}

std::size_t read_in_fours(Kernel::Rows rows, const float* window, std::span<const Place> places, float* out,
                          auto partial_sums) {
  const auto at = [&](std::size_t i) {
    return partial_sums(window + frame_of(places[i]), rows.at(places[i]));
  };
  // Ten places give 8; the caller has to do the last two.
  const std::size_t count = places.size() / 4 * 4;
  for (std::size_t i = 0; i < count; i += 4) {
    _mm_storeu_ps(out + i, sums_of(at(i), at(i + 1), at(i + 2), at(i + 3)));
  }
  return count;
}

}  // namespace

// Flattening inlines the shared loop and its lambdas here, so no call is left for each place.
[[gnu::flatten]] std::size_t sinc_sse2(Kernel::Rows rows, const float* window, std::span<const Place> places,
                                       float* out) {
  return read_in_fours(rows, window, places, out, [](const float* x, const float* w) {
    // Taps 0 and 8 are added first, then 4 and 12, in the same order as in sinc_at.
    return (products(x, w) + products(x + 8, w + 8)) + (products(x + 4, w + 4) + products(x + 12, w + 12));
  });
}

[[gnu::flatten]] std::size_t cubic_sse2(Kernel::Rows rows, const float* window, std::span<const Place> places,
                                        float* out) {
  // Four taps fill just one vector, so the products are already the partial sums.
  return read_in_fours(rows, window, places, out,
                       [](const float* x, const float* w) { return products(x, w); });
}

}  // namespace zov::synth::vectorised
