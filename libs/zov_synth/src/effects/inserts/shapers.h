// The clipping curves of the distorting effects, and the filter that takes out the offset they leave.
#pragma once

#include <cmath>

#include "zov_synth/dsp/stereo.h"

namespace zov::synth::inserts {

// Squeezes one half-wave harder than the other, which adds even harmonics.
inline float soft_clip(float x, float asymmetry) {
  return std::tanh(x + asymmetry * x * x);
}

inline Frame soft_clip(Frame frame, float asymmetry = 0) {
  return frame.map([asymmetry](float x) { return soft_clip(x, asymmetry); });
}

// A first-order high-pass at a few hertz.
class DcBlocker {
 public:
  Frame tick(Frame x) {
    output_ = x - input_ + 0.9995f * output_;
    input_ = x;
    return output_;
  }

 private:
  Frame input_;
  Frame output_;
};

}  // namespace zov::synth::inserts
