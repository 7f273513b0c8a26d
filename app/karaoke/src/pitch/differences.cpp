// The difference function of the tracker, which is nearly all of its time. Each form keeps sixteen running
// sums, j modulo 16, and folds them in the same order, so that every processor finds the same notes.
#include <immintrin.h>

#include <array>

#include "pitch/pitch_track.h"

namespace zov::player::pitchtrack {
namespace {

// A power of two, so that halving it folds all the sums into one, and a multiple of both register
// sizes: four SSE registers of four floats or two AVX registers of eight.
constexpr std::size_t lanes = 16;

float square(float value) {
  return value * value;
}

// What is left past the last whole block, one sample at a time.
float tail_sum(const float* x, const float* shifted, std::size_t from, std::size_t width) {
  // Summed apart from the lanes and added once at the end in each form, so that the rounding
  // agrees too. A width of 1000 has 992 samples in whole blocks and leaves 8 here; a width that 16
  // divides leaves a sum of 0.
  float sum = 0;
  for (std::size_t j = from; j < width; ++j) sum += square(x[j] - shifted[j]);
  return sum;
}

// The plain form that the vector forms must match step for step. Like them it reads `x` up to
// index width + max_lag - 1 and writes `out[1]` to `out[max_lag]`, leaving `out[0]` alone.
void differences_scalar(const float* x, std::size_t width, std::size_t max_lag, float* out) {
  const std::size_t blocks = width / lanes * lanes;
  for (std::size_t lag = 1; lag <= max_lag; ++lag) {
    const float* shifted = x + lag;
    std::array<float, lanes> sums{};
    for (std::size_t j = 0; j < blocks; j += lanes) {
      for (std::size_t lane = 0; lane < lanes; ++lane) sums[lane] += square(x[j + lane] - shifted[j + lane]);
    }
    // Lanes 8-15 go onto 0-7, then 4-7 onto 0-3, 2-3 onto 0-1, and 1 onto 0. Float addition rounds
    // at every step, so another order could change the last bits of the result.
    for (std::size_t half = lanes / 2; half > 0; half /= 2) {
      for (std::size_t lane = 0; lane < half; ++lane) sums[lane] += sums[lane + half];
    }
    out[lag] = sums[0] + tail_sum(x, shifted, blocks, width);
  }
}

// Lanes 0-3 and 4-7 of four lanes each: what is left once 8-15 have been added to 0-7.
[[gnu::always_inline]] inline float fold_eight(__m128 low, __m128 high) {
  __m128 four = _mm_add_ps(low, high);
  // Lanes 2 and 3 go onto 0 and 1; the next line puts lane 1 onto 0.
  four = _mm_add_ps(four, _mm_movehl_ps(four, four));
  return _mm_cvtss_f32(_mm_add_ss(four, _mm_shuffle_ps(four, four, 1)));
}

void differences_sse2(const float* x, std::size_t width, std::size_t max_lag, float* out) {
  const std::size_t blocks = width / lanes * lanes;
  for (std::size_t lag = 1; lag <= max_lag; ++lag) {
    const float* shifted = x + lag;
    __m128 sums[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
    for (std::size_t j = 0; j < blocks; j += lanes) {
      for (std::size_t part = 0; part < 4; ++part) {
        // Unaligned loads are needed: `shifted` moves by one float with each lag.
        const __m128 step = _mm_sub_ps(_mm_loadu_ps(x + j + 4 * part), _mm_loadu_ps(shifted + j + 4 * part));
        sums[part] = _mm_add_ps(sums[part], _mm_mul_ps(step, step));
      }
    }
    // Registers 0 and 2 hold lanes 0-3 and 8-11, registers 1 and 3 lanes 4-7 and 12-15, so these
    // two additions are the first fold of the scalar form.
    const float folded = fold_eight(_mm_add_ps(sums[0], sums[2]), _mm_add_ps(sums[1], sums[3]));
    out[lag] = folded + tail_sum(x, shifted, blocks, width);
  }
}

// Only this function is built for AVX2, so it may run only where the processor has it. Multiply
// and add stay separate: a fused step rounds once instead of twice and would part from the other
// forms.
[[gnu::target("avx2")]] void differences_avx2(const float* x, std::size_t width, std::size_t max_lag,
                                              float* out) {
  const std::size_t blocks = width / lanes * lanes;
  for (std::size_t lag = 1; lag <= max_lag; ++lag) {
    const float* shifted = x + lag;
    __m256 low = _mm256_setzero_ps();
    __m256 high = _mm256_setzero_ps();
    for (std::size_t j = 0; j < blocks; j += lanes) {
      const __m256 first = _mm256_sub_ps(_mm256_loadu_ps(x + j), _mm256_loadu_ps(shifted + j));
      const __m256 second = _mm256_sub_ps(_mm256_loadu_ps(x + j + 8), _mm256_loadu_ps(shifted + j + 8));
      low = _mm256_add_ps(low, _mm256_mul_ps(first, first));
      high = _mm256_add_ps(high, _mm256_mul_ps(second, second));
    }
    const __m256 eight = _mm256_add_ps(low, high);
    const float folded = fold_eight(_mm256_castps256_ps128(eight), _mm256_extractf128_ps(eight, 1));
    out[lag] = folded + tail_sum(x, shifted, blocks, width);
  }
}

}  // namespace

Kernel fastest_kernel() {
  // The processor is asked once, at the first call.
  static const Kernel best = __builtin_cpu_supports("avx2") ? Kernel::avx2 : Kernel::sse2;
  return best;
}

// The kernel is taken as given; a caller that names one itself must know that the processor
// supports it.
void differences(const float* x, std::size_t width, std::size_t max_lag, float* out, Kernel kernel) {
  switch (kernel) {
    case Kernel::scalar: return differences_scalar(x, width, max_lag, out);
    case Kernel::sse2: return differences_sse2(x, width, max_lag, out);
    case Kernel::avx2: return differences_avx2(x, width, max_lag, out);
  }
}

}  // namespace zov::player::pitchtrack
