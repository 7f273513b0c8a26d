/*
 * Loops that clean, scale, add and measure blocks of samples, keeping no state between calls; the
 * stereo forms treat left and right separately.
 */
#include "mixer/block.h"

#include <xmmintrin.h>

namespace zov::synth {
namespace {

// By hand, because compilers will not reorder a running maximum of floats.
float peak_of(std::span<const float> samples) {
  const auto sizes_at = [&](std::size_t i) {
    // Clears the sign bit, which gives the absolute value.
    return _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_loadu_ps(&samples[i]));
  };
  __m128 even = _mm_setzero_ps();
  __m128 odd = _mm_setzero_ps();
  std::size_t i = 0;
  for (; i + 8 <= samples.size(); i += 8) {
    // The running maximum goes second: _mm_max_ps returns its second operand when either is NaN,
    // so a NaN sample changes nothing.
    even = _mm_max_ps(sizes_at(i), even);
    odd = _mm_max_ps(sizes_at(i + 4), odd);
  }
  const __m128 lanes = _mm_max_ps(even, odd);
  float peak = std::max({lanes[0], lanes[1], lanes[2], lanes[3]});
  // The up to seven samples left over; std::max keeps its first argument against NaN.
  for (; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

}  // namespace

void scrub(StereoSpan block) {
  for (float& sample : block.left) sample = scrubbed(sample);
  for (float& sample : block.right) sample = scrubbed(sample);
}

void scale(StereoSpan block, Frame gain) {
  if (gain == Frame::mono(1)) return;
  for (float& sample : block.left) sample *= gain.left;
  for (float& sample : block.right) sample *= gain.right;
}

void apply_ramp(std::span<float> samples, Ramp<float> gain) {
  const int count = static_cast<int>(samples.size());
  // The last sample stays one step short of gain.to, where the next ramp can start: 0 to 1 over
  // four samples multiplies by 0, 0.25, 0.5, 0.75.
  const float step = (gain.to - gain.from) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) samples[i] *= gain.from + step * static_cast<float>(i);
}

void add_scaled(std::span<float> to, std::span<const float> from, float gain) {
  for (std::size_t i = 0; i < from.size(); ++i) to[i] += from[i] * gain;
}

void add_scaled(StereoSpan to, StereoSpan from, float gain) {
  add_scaled(to.left, from.left, gain);
  add_scaled(to.right, from.right, gain);
}

Frame peak_of(StereoSpan block) {
  return {peak_of(block.left), peak_of(block.right)};
}

}  // namespace zov::synth
