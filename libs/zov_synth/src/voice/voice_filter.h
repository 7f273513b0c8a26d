// A voice's resonant low-pass: a two-pole state-variable filter with trapezoidal integrators, which stays
// stable however fast its cutoff is swept.
#pragma once

#include <array>
#include <span>

namespace zov::synth {

class VoiceFilter {
 public:
  VoiceFilter() = default;
  VoiceFilter(float resonance_db, float rate);

  // Makes up for the resonance peak. `run` leaves it to the caller, who has a gain to apply anyway.
  float gain() const { return gain_; }

  void set_cutoff(float hz);
  // In place. `side` is 0 or 1.
  void run(std::size_t side, std::span<float> samples);

 private:
  struct State {
    float band = 0;
    float low = 0;
  };

  float rate_ = 0;
  float damping_ = 0;
  float gain_ = 1;
  float cutoff_ = -1;
  float a1_ = 0;
  float a2_ = 0;
  float a3_ = 0;
  std::array<State, 2> states_{};
};

}  // namespace zov::synth
