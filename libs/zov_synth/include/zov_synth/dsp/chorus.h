// A stereo chorus: each side is a delayed copy whose delay swings, the two a quarter period apart.
#pragma once

#include "zov_synth/dsp/delay_line.h"
#include "zov_synth/dsp/lfo.h"
#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

struct ChorusSettings {
  float rate_hz = 0;
  float depth_ms = 0;  // the delay swings between `delay_ms` and `delay_ms` + `depth_ms`
  float delay_ms = 0;
  float wet = 0;
};

// Gives the wet signal only.
class Chorus {
 public:
  explicit Chorus(float rate);

  void tune(const ChorusSettings& settings);
  Frame tick(Frame in);
  // Adds the chorus of `in` to `out`.
  void process(StereoSpan in, StereoSpan out, const ChorusSettings& settings);

 private:
  float rate_;
  StereoDelayLine line_;
  Lfo lfo_;
  float depth_ = 0;  // samples
  float delay_ = 0;
  float wet_ = 0;
};

}  // namespace zov::synth
