// The last stage of an output pair: master gain, a look-ahead limiter and a soft clipper.
// Whatever goes in, what comes out is finite and within full scale.
#pragma once

#include <array>
#include <cstddef>

#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

class Limiter {
 public:
  static constexpr std::size_t look_ahead = 64;  // frames; the output is this late

  explicit Limiter(float rate);

  // In place. Returns the output's peak on each side.
  Frame process(StereoSpan block, float master_gain);

 private:
  Frame tick(Frame in);

  std::array<Frame, look_ahead> delay_{};
  std::array<float, look_ahead> peaks_{};
  std::size_t pos_ = 0;
  float window_max_ = 0;  // the largest of `peaks_`
  float gain_ = 1;
  float release_;
};

}  // namespace zov::synth
