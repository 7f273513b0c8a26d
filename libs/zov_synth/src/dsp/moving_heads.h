// Pitch shifting on a delay line: two reading heads slide through a window, half a window apart.
// Each is to be faded out where it jumps from one end of the window to the other.
#pragma once

#include <array>
#include <cmath>

namespace zov::synth {

class MovingHeads {
 public:
  // Each from 0 (the newest end of the window) to 1.
  std::array<float, 2> positions() const { return {phase_, wrapped(phase_ + 0.5f)}; }

  // One sample on, for a window of that many samples. A ratio above 1 raises the pitch.
  void advance(float pitch_ratio, float window) { phase_ = wrapped(phase_ + (1 - pitch_ratio) / window); }

 private:
  static float wrapped(float phase) { return phase - std::floor(phase); }

  float phase_ = 0;
};

}  // namespace zov::synth
