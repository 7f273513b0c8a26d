/*
 * Holds the mix under a ceiling by looking ahead. Each frame waits in a ring while its peak
 * already counts towards the gain, so the gain has mostly come down by the time a loud frame
 * leaves. What still sticks out is bent by `soft_clip`. The ring, the gain and the window's
 * maximum carry on from block to block.
 */
#include "zov_synth/dsp/limiter.h"

#include <xmmintrin.h>

#include <utility>

#include "zov_base/numeric.h"
#include "zov_synth/dsp/envelope.h"

namespace zov::synth {
namespace {

constexpr float ceiling = 0.89f;      // about -1 dBFS
constexpr float attack = 0.1036058f;  // closes all but e^-7 of the gap within the look-ahead
constexpr float release_seconds = 0.15f;
constexpr float knee = 0.9f;
constexpr float headroom = 0.1f;

float soft_clip(float x) {
  const float size = std::abs(x);
  if (size <= knee) return x;
  // Leaves the knee at a slope of 1, so there is no corner, and never passes 1: an input of 1.1
  // gives about 0.996.
  return std::copysign(knee + headroom * std::tanh((size - knee) / headroom), x);
}

// The stored peaks are sizes, never NaN, so their maximum is the same in whatever order it is taken: four
// lanes of four at once, then across.
float largest_of(const std::array<float, Limiter::look_ahead>& peaks) {
  // Each round loads sixteen floats; with a size of 20, the second would read up to index 31.
  static_assert(Limiter::look_ahead % 16 == 0);
  const auto at = [&](std::size_t i) { return _mm_loadu_ps(&peaks[i]); };
  __m128 a = at(0), b = at(4), c = at(8), d = at(12);
  for (std::size_t i = 16; i < peaks.size(); i += 16) {
    a = _mm_max_ps(a, at(i));
    b = _mm_max_ps(b, at(i + 4));
    c = _mm_max_ps(c, at(i + 8));
    d = _mm_max_ps(d, at(i + 12));
  }
  const __m128 lanes = _mm_max_ps(_mm_max_ps(a, b), _mm_max_ps(c, d));
  return std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
}

}  // namespace

Limiter::Limiter(float rate) : release_(1 - time_coefficient(release_seconds, std::max(rate, 1.0f))) {}

Frame Limiter::process(StereoSpan block, float master_gain) {
  Frame peak;
  block.transform([&](Frame in) {
    // Cleaned after the gain, so that an overflow in the product is caught too. A NaN let in would
    // spoil the maximum that `largest_of` takes.
    const Frame out = tick((in * master_gain).map([](float x) { return finite_or(x, 0); }));
    peak = {std::max(peak.left, std::abs(out.left)), std::max(peak.right, std::abs(out.right))};
    return out;
  });
  return peak;
}

inline Frame Limiter::tick(Frame in) {
  const float entering_peak = in.peak();
  const Frame leaving = std::exchange(delay_[pos_], in);
  const float leaving_peak = std::exchange(peaks_[pos_], entering_peak);
  pos_ = (pos_ + 1) % look_ahead;

  // Keeps `window_max_` the largest of the ring without a scan per frame. With 0.5, 0.9 and 0.3
  // held, losing 0.3 changes nothing, while losing 0.9 as 0.4 enters calls for a scan, which finds
  // 0.5.
  if (entering_peak >= window_max_) {
    window_max_ = entering_peak;
  } else if (leaving_peak >= window_max_) {
    window_max_ = largest_of(peaks_);
  }

  // The leaving frame is out of the ring by now, yet this gain is applied to it, so its peak must
  // still count.
  const float loudest = std::max(leaving_peak, window_max_);
  const float target = loudest > ceiling ? ceiling / loudest : 1;
  gain_ += (target - gain_) * (gain_ > target ? attack : release_);
  return (leaving * gain_).map(soft_clip);
}

}  // namespace zov::synth
