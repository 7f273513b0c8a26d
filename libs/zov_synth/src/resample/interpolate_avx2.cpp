// Only the marked functions use AVX2. A compiler flag would spread it into shared inline functions, and
// from there onto processors that lack it.
#include <immintrin.h>

#include "resample/interpolate.h"

namespace zov::synth::vectorised {
namespace {

[[gnu::target("avx2"), gnu::always_inline]] inline __m256 partial_sums(Kernel::Rows rows, const float* window,
                                                                       Place place) {
  const float* const frames = window + frame_of(place);
  const float* const weights = rows.at(place);
  return _mm256_loadu_ps(frames) * _mm256_load_ps(weights) +
         _mm256_loadu_ps(frames + 8) * _mm256_load_ps(weights + 8);
}

// Four partial sums for `places[0]` in the low half, and four for `places[4]` in the high half.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256 pair_at(Kernel::Rows rows, const float* window,
                                                                  const Place* places) {
  const __m256 low = partial_sums(rows, window, places[0]);
  const __m256 high = partial_sums(rows, window, places[4]);
  return _mm256_blend_ps(low, high, 0xF0) + _mm256_permute2f128_ps(low, high, 0x21);
}

// The same for two neighbours, interleaved, with two partial sums left of each.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256 two_pairs_at(Kernel::Rows rows, const float* window,
                                                                       const Place* places) {
  const __m256 first = pair_at(rows, window, places);
  const __m256 second = pair_at(rows, window, places + 1);
  return _mm256_unpacklo_ps(first, second) + _mm256_unpackhi_ps(first, second);
}

}  // namespace

[[gnu::target("avx2")]] std::size_t sinc_avx2(Kernel::Rows rows, const float* window,
                                              std::span<const Place> places, float* out) {
  const std::size_t count = places.size() / 8 * 8;
  for (std::size_t i = 0; i < count; i += 8) {
    const __m256 ab = two_pairs_at(rows, window, &places[i]);
    const __m256 cd = two_pairs_at(rows, window, &places[i + 2]);
    _mm256_storeu_ps(out + i, _mm256_shuffle_ps(ab, cd, 0x44) + _mm256_shuffle_ps(ab, cd, 0xEE));
  }
  return count;
}

}  // namespace zov::synth::vectorised
