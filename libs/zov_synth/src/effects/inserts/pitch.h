// Mixes in a copy that is shifted by up to an octave.
#pragma once

#include "dsp/moving_heads.h"
#include "effects/inserts/effect.h"
#include "zov_synth/dsp/delay_line.h"

namespace zov::synth::inserts {

// Each frame is written to a delay line that moving heads read at changing distances, which shifts
// the pitch; their faded outputs are summed and mixed with the dry signal.
class Pitch {
 public:
  explicit Pitch(float rate) : line_(std::max<std::size_t>(saturate<std::size_t>(0.25f * rate), 256)) {}

  void tune(const InsertValues& values, float rate) {
    const auto [semitones, cents, window_ms, mix] = values;
    ratio_ = std::exp2((semitones + cents / 100) / 12);
    // The line's minimum of 256 frames keeps the upper bound above 64, as std::clamp requires.
    window_ = std::clamp(rate * window_ms / 1000, 64.0f, static_cast<float>(line_.length()) / 2 - 1);
    wet_ = from_percent(mix);
  }

  Frame tick(Frame x) {
    line_.push(x);
    Frame shifted;
    for (const float position : heads_.positions()) {
      // A head is loudest in the middle of the window and silent at both ends, so its wrap from
      // one end to the other is not heard.
      const float triangle = 1 - std::abs(2 * position - 1);
      shifted += triangle * line_.read(Frame::mono(1 + window_ * position));
    }
    heads_.advance(ratio_, window_);
    return (1 - wet_) * x + wet_ * shifted;
  }

 private:
  StereoDelayLine line_;
  MovingHeads heads_;
  float ratio_ = 1;
  float window_ = 0;  // samples
  float wet_ = 0;
};

}  // namespace zov::synth::inserts
