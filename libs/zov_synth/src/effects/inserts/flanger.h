// A swept comb: a delay of 0.5 to 4.5 ms with feedback of either sign.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/delay_line.h"
#include "zov_synth/dsp/lfo.h"

namespace zov::synth::inserts {

// Each frame is pushed into a short delay line together with some of the last delayed frame, then
// read back at a distance that a stereo oscillator sweeps, and blended with the dry signal.
class Flanger {
 public:
  explicit Flanger(float rate) : line_(std::max<std::size_t>(saturate<std::size_t>(0.02f * rate), 64)) {}

  void tune(const InsertValues& values, float rate) {
    const auto [rate_hz, depth, feedback, mix] = values;
    lfo_.set_frequency(rate_hz, rate);
    shortest_ = std::max(0.0005f * rate, 1.0f);
    // Full depth adds 4 ms to the shortest delay of 0.5 ms, well inside the 20 ms line.
    swing_ = from_percent(depth) * 0.004f * rate;
    feedback_ = from_percent(feedback) * 0.95f;
    blend_ = Blend::of(mix);
  }

  Frame tick(Frame x) {
    const Frame delay = Frame::mono(shortest_) + swing_ * lfo_.stereo_sweep();
    // The push comes before the read, so the feedback is the previous frame's output.
    line_.push(x + feedback_ * delayed_);
    delayed_ = line_.read(delay);
    return blend_.dry * x + blend_.wet * 0.7f * delayed_;
  }

 private:
  StereoDelayLine line_;
  Lfo lfo_;
  float shortest_ = 1;  // samples
  float swing_ = 0;
  float feedback_ = 0;
  Blend blend_;
  Frame delayed_;
};

}  // namespace zov::synth::inserts
