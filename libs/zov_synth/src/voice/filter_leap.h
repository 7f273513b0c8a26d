// The voice filter's four-frame step, written once for every width of lanes that runs it.
#pragma once

#include <array>
#include <cstddef>

namespace zov::synth {

// Four floats that are worked on as one.
using Lanes = float __attribute__((vector_size(16)));

// Frame by frame, each result of the filter has to wait for the one before. But the filter is linear, so four
// frames are also one weighted sum of six causes: the two states and the four inputs. These are the weights,
// in lanes of type `V`: one filter's in each group of four.
template <class V>
struct LeapOf {
  static constexpr std::size_t frames = 4;
  struct Effect {
    V outputs;
    V state;  // band and low, in the first two lanes of each four
  };
  Effect of_band;
  Effect of_low;
  std::array<Effect, frames> of_input;
};

// The four outputs and the state after them, from the four inputs and the two states before, each given in
// every lane of its group. All widths add in this one order, so they agree to the bit.
template <class V>
[[gnu::always_inline]] inline void take_leap(const LeapOf<V>& leap, const V (&x)[4], const V& band,
                                             const V& low, V& outputs, V& state) {
  const auto& in = leap.of_input;
  outputs = ((in[0].outputs * x[0] + in[1].outputs * x[1]) + (in[2].outputs * x[2] + in[3].outputs * x[3])) +
            (leap.of_band.outputs * band + leap.of_low.outputs * low);
  state = ((in[0].state * x[0] + in[1].state * x[1]) + (in[2].state * x[2] + in[3].state * x[3])) +
          (leap.of_band.state * band + leap.of_low.state * low);
}

}  // namespace zov::synth
