// Only the marked functions use AVX2, as in the interpolation kernels.
#include <immintrin.h>

#include "resample/windowed_read.h"

namespace zov::synth::vectorised {

// Eight places at a time: four positions in each of two vectors, of which the top half of each shifted
// position is dropped, as the cast to a place drops it.
[[gnu::target("avx2")]] std::size_t even_places_avx2(std::int64_t position, std::int64_t step,
                                                     std::span<Place> places) {
  constexpr int dropped_bits = ReadPath::fraction_bits - place_fraction_bits;
  const std::size_t count = places.size() / 8 * 8;
  if (count == 0) return 0;
  // The low word of each lane into the low half, in order.
  const __m256i gather_low_words = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  const auto lane = [&](std::int64_t k) { return static_cast<std::int64_t>(position + k * step); };
  __m256i first = _mm256_setr_epi64x(lane(0), lane(1), lane(2), lane(3));
  __m256i second = _mm256_setr_epi64x(lane(4), lane(5), lane(6), lane(7));
  const __m256i stride = _mm256_set1_epi64x(static_cast<std::int64_t>(8 * step));
  for (std::size_t i = 0; i < count; i += 8) {
    const __m256i low = _mm256_permutevar8x32_epi32(_mm256_srli_epi64(first, dropped_bits), gather_low_words);
    const __m256i high =
        _mm256_permutevar8x32_epi32(_mm256_srli_epi64(second, dropped_bits), gather_low_words);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(&places[i]), _mm256_permute2x128_si256(low, high, 0x20));
    first = _mm256_add_epi64(first, stride);
    second = _mm256_add_epi64(second, stride);
  }
  return count;
}

}  // namespace zov::synth::vectorised
