// Only the marked functions use AVX2. A compiler flag would spread it into shared inline functions, and from
// there onto processors that lack it.
#include <cstring>

#include "voice/voice_filter.h"

namespace zov::synth {
namespace {

// Eight floats: the four lanes of one pass, then the four of the other.
using Pair = float __attribute__((vector_size(32)));

[[gnu::target("avx2"), gnu::always_inline]] inline Pair joined(const VoiceFilter::Halves& halves) {
  Pair pair;
  std::memcpy(&pair, halves.data(), sizeof pair);
  return pair;
}

[[gnu::target("avx2"), gnu::always_inline]] inline LeapOf<Pair>::Effect joined(
    const VoiceFilter::Joined::Effect& effect) {
  return {joined(effect.outputs), joined(effect.state)};
}

// Each of the four lanes of one half, across its half.
template <int Lane>
[[gnu::target("avx2"), gnu::always_inline]] inline Pair across_halves(Pair values) {
  return __builtin_shufflevector(values, values, Lane, Lane, Lane, Lane, Lane + 4, Lane + 4, Lane + 4,
                                 Lane + 4);
}

}  // namespace

// The two passes' leaps in the two halves of each register, each half doing what a pass alone does.
[[gnu::target("avx2"), gnu::flatten]] void VoiceFilter::run_leaps_avx2(Pass a, Pass b, const Joined& weights,
                                                                       std::size_t leaps) {
  static_assert(sizeof(Halves) == sizeof(Pair));
  LeapOf<Pair> leap;
  leap.of_band = joined(weights.of_band);
  leap.of_low = joined(weights.of_low);
  for (std::size_t k = 0; k < Leap::frames; ++k) leap.of_input[k] = joined(weights.of_input[k]);

  auto& state_a = a.filter->states_[a.side];
  auto& state_b = b.filter->states_[b.side];
  Pair now = {state_a.band, state_a.low, 0, 0, state_b.band, state_b.low};
  for (std::size_t i = 0; i < leaps * Leap::frames; i += Leap::frames) {
    float* const x = a.samples + i;
    float* const y = b.samples + i;
    Lanes input_a;
    Lanes input_b;
    std::memcpy(&input_a, x, sizeof input_a);
    std::memcpy(&input_b, y, sizeof input_b);
    const Pair input = __builtin_shufflevector(input_a, input_b, 0, 1, 2, 3, 4, 5, 6, 7);
    const Pair inputs[] = {across_halves<0>(input), across_halves<1>(input), across_halves<2>(input),
                           across_halves<3>(input)};
    Pair outputs;
    take_leap(leap, inputs, across_halves<0>(now), across_halves<1>(now), outputs, now);
    std::memcpy(x, &outputs, sizeof(Lanes));
    std::memcpy(y, reinterpret_cast<const float*>(&outputs) + 4, sizeof(Lanes));
  }
  state_a = {now[0], now[1]};
  state_b = {now[4], now[5]};
}

}  // namespace zov::synth
