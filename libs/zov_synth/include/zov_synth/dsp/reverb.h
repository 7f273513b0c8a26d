// A stereo reverberator: per side eight damped combs in parallel, then four all-passes in series.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

struct ReverbSettings {
  float room = 0;  // these three are held to 0..1
  float damping = 0;
  float width = 0;
  float wet = 0;
};

// Gives the wet signal only.
class Reverb {
 public:
  explicit Reverb(float rate);

  void tune(const ReverbSettings& settings);
  Frame tick(Frame in);
  // Adds the reverb of `in` to `out`.
  void process(StereoSpan in, StereoSpan out, const ReverbSettings& settings);

 private:
  struct Loop {
    std::vector<float> samples;
    std::size_t index = 0;
    float damped = 0;  // combs only

    float oldest() const { return samples[index]; }
    void replace_oldest(float sample);
  };

  struct Tank {
    std::array<Loop, 8> combs;
    std::array<Loop, 4> allpasses;

    Tank(float rate, int spread);
    float tick(float input, float feedback, float damping);
  };

  Tank left_;
  Tank right_;
  float feedback_ = 0;
  float damping_ = 0;
  float same_side_ = 0;
  float other_side_ = 0;
};

}  // namespace zov::synth
