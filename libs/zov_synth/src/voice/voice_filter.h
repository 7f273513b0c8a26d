// A voice's resonant low-pass: a two-pole state-variable filter with trapezoidal integrators, which stays
// stable however fast its cutoff is swept.
#pragma once

#include <array>
#include <span>

namespace zov::synth {

// Four floats that are worked on as one.
using Lanes = float __attribute__((vector_size(16)));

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
  template <class Value>
  struct State {
    Value band{};
    Value low{};
  };

  // Frame by frame, each result has to wait for the one before. But the filter is linear, so four frames
  // are also one weighted sum of six causes: the two states and the four inputs. These are the weights.
  struct Leap {
    static constexpr std::size_t frames = 4;
    struct Effect {
      Lanes outputs;
      Lanes state;  // band and low, in the first two lanes
    };
    Effect of_band;
    Effect of_low;
    std::array<Effect, frames> of_input;
  };

  template <class Value>
  Value tick(State<Value>& state, Value input) const;
  void measure_leap();
  void run_leaps(State<float>& state, std::span<float> samples) const;

  float rate_ = 0;
  float damping_ = 0;
  float gain_ = 1;
  float cutoff_ = -1;
  float a1_ = 0;
  float a2_ = 0;
  float a3_ = 0;
  std::array<State<float>, 2> states_{};
  Leap leap_{};
};

}  // namespace zov::synth
