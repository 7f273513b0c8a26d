/*
 * Filters samples in place, four frames at a time where it can and one by one for the rest. A
 * change of cutoff computes three coefficients, and then runs the one-frame filter on unit inputs
 * to learn how old state and each input bear on the next four outputs and on the state after them.
 * Passes use those weights instead of ticking, alone or two abreast, and leave their state per
 * side for the next pass. A cutoff must have been set before samples are run.
 */
#include "voice/voice_filter.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

// A finite ceiling keeps the damping above zero, so that a ringing filter still dies away.
constexpr float max_resonance_db = 30;

}  // namespace

// At 0 dB the peak is 1: damping is the square root of 2, and the gain is 1. A higher peak divides
// the damping by itself and the gain by its square root, so the gain takes back half of the
// resonance in dB.
VoiceFilter::VoiceFilter(float resonance_db, float rate) : rate_(rate) {
  const float peak = db_to_gain(bounded(resonance_db, 0, max_resonance_db));
  damping_ = std::numbers::sqrt2_v<float> / peak;
  gain_ = 1 / std::sqrt(peak);
}

// One frame, for one float or for lanes that run apart. With a cutoff at a quarter of the rate and
// a damping of 1, all three coefficients are 1/3: from rest, an input of 1 gives an output of 1/3
// and leaves 2/3 in both states. Under a constant input, error and band settle to 0 and the output
// to the input.
template <class Value>
Value VoiceFilter::tick(State<Value>& state, Value input) const {
  const Value error = input - state.low;
  const Value band = a1_ * state.band + a2_ * error;
  const Value low = state.low + a2_ * state.band + a3_ * error;
  state = {band + band - state.band, low + low - state.low};
  return low;
}

// The caller's bound of 0.45 of the rate keeps the tangent's argument below a quarter turn, where
// it would run off to infinity and change sign. The states stay as they are, so a sweep goes on
// without a break.
void VoiceFilter::retune(float cutoff) {
  cutoff_ = cutoff;
  ++changes_;
  const float g = std::tan(std::numbers::pi_v<float> * cutoff / rate_);
  a1_ = 1 / (1 + g * (g + damping_));
  a2_ = g * a1_;
  a3_ = g * a2_;
  // Last, because the measurement ticks with the coefficients just set.
  measure_leap();
}

// Three experiments side by side: a unit of band state, a unit of low state, and a unit impulse.
// A later input does what the first does, only delayed.
[[gnu::flatten]] void VoiceFilter::measure_leap() {
  State<Lanes> state{.band = {1, 0, 0}, .low = {0, 1, 0}};
  const auto state_in = [&](int lane) { return Lanes{state.band[lane], state.low[lane]}; };
  const auto step = [&](std::size_t frame) {
    const Lanes output = tick(state, frame == 0 ? Lanes{0, 0, 1} : Lanes{});
    // An impulse followed by `frame` more frames leaves the state that an input of that age leaves
    // at the leap's end. So frame 0 fills the weights of input 3, and frame 3 those of input 0.
    leap_.of_input[Leap::frames - 1 - frame].state = state_in(2);
    return output;
  };
  // A braced list is evaluated from left to right, which these calls rely on: each moves the
  // shared state on by a frame.
  const Lanes y[] = {step(0), step(1), step(2), step(3)};
  const auto outputs_in = [&](int lane) { return Lanes{y[0][lane], y[1][lane], y[2][lane], y[3][lane]}; };

  leap_.of_band = {outputs_in(0), state_in(0)};
  leap_.of_low = {outputs_in(1), state_in(1)};
  Lanes response = outputs_in(2);
  for (auto& input : leap_.of_input) {
    input.outputs = response;
    // Delays the response by one frame with a zero in front: {h0, h1, h2, h3} for input 0 becomes
    // {0, h0, h1, h2} for input 1, since no input affects an output before it.
    response = __builtin_shufflevector(Lanes{}, response, 0, 4, 5, 6);
  }
}

// The number of samples must be a multiple of four, as each turn reads and writes four.
[[gnu::flatten]] void VoiceFilter::run_leaps(State<float>& state, std::span<float> samples) const {
  const Leap leap = leap_;
  Lanes now = {state.band, state.low};
  for (std::size_t i = 0; i < samples.size(); i += Leap::frames) {
    float* const x = &samples[i];
    const Lanes inputs[] = {Lanes{} + x[0], Lanes{} + x[1], Lanes{} + x[2], Lanes{} + x[3]};
    Lanes outputs;
    // The old state is passed as spread copies, so `now` can take the new one in the same call.
    take_leap(leap, inputs, Lanes{} + now[0], Lanes{} + now[1], outputs, now);
    std::memcpy(x, &outputs, sizeof outputs);
  }
  state = {now[0], now[1]};
}

// Copies the weights, so a later change of cutoff reaches `joined` only through another call.
void VoiceFilter::join(Joined& joined, std::size_t half) const {
  const auto put = [half](Joined::Effect& to, const Leap::Effect& from) {
    to.outputs[half] = from.outputs;
    to.state[half] = from.state;
  };
  put(joined.of_band, leap_.of_band);
  put(joined.of_low, leap_.of_low);
  for (std::size_t k = 0; k < Leap::frames; ++k) put(joined.of_input[k], leap_.of_input[k]);
}

// Two chains of leaps, each waiting on itself alone, so that the processor works on both at once.
[[gnu::flatten]] void VoiceFilter::run_leaps_sse2(Pass a, Pass b, const Joined& joined, std::size_t leaps) {
  Leap leap_a;
  Leap leap_b;
  const auto split = [](const Joined::Effect& from, Leap::Effect& to_a, Leap::Effect& to_b) {
    to_a = {from.outputs[0], from.state[0]};
    to_b = {from.outputs[1], from.state[1]};
  };
  split(joined.of_band, leap_a.of_band, leap_b.of_band);
  split(joined.of_low, leap_a.of_low, leap_b.of_low);
  for (std::size_t k = 0; k < Leap::frames; ++k)
    split(joined.of_input[k], leap_a.of_input[k], leap_b.of_input[k]);
  auto& state_a = a.filter->states_[a.side];
  auto& state_b = b.filter->states_[b.side];
  Lanes now_a = {state_a.band, state_a.low};
  Lanes now_b = {state_b.band, state_b.low};
  for (std::size_t i = 0; i < leaps * Leap::frames; i += Leap::frames) {
    float* const x = a.samples + i;
    float* const y = b.samples + i;
    const Lanes inputs_a[] = {Lanes{} + x[0], Lanes{} + x[1], Lanes{} + x[2], Lanes{} + x[3]};
    const Lanes inputs_b[] = {Lanes{} + y[0], Lanes{} + y[1], Lanes{} + y[2], Lanes{} + y[3]};
    Lanes outputs_a;
    Lanes outputs_b;
    take_leap(leap_a, inputs_a, Lanes{} + now_a[0], Lanes{} + now_a[1], outputs_a, now_a);
    take_leap(leap_b, inputs_b, Lanes{} + now_b[0], Lanes{} + now_b[1], outputs_b, now_b);
    std::memcpy(x, &outputs_a, sizeof outputs_a);
    std::memcpy(y, &outputs_b, sizeof outputs_b);
  }
  state_a = {now_a[0], now_a[1]};
  state_b = {now_b[0], now_b[1]};
}

void VoiceFilter::run_side_by_side(Pass a, Pass b, const Joined& joined, std::size_t leaps,
                                   InstructionSet set) {
  switch (set) {
    case InstructionSet::avx2: return run_leaps_avx2(a, b, joined, leaps);
    case InstructionSet::sse2: return run_leaps_sse2(a, b, joined, leaps);
    // Here the weights come from the filters themselves, so `joined` must hold their latest for
    // every instruction set to agree.
    case InstructionSet::scalar:
      a.filter->run_leaps(a.filter->states_[a.side], {a.samples, leaps * Leap::frames});
      b.filter->run_leaps(b.filter->states_[b.side], {b.samples, leaps * Leap::frames});
      return;
  }
}

// Ten samples make two leaps and two single ticks, which pick up the state that the leaps left.
// Fewer than four are all ticked.
void VoiceFilter::run(std::size_t side, std::span<float> samples) {
  const auto in_leaps = samples.size() / Leap::frames * Leap::frames;
  run_leaps(states_[side], samples.first(in_leaps));
  for (float& sample : samples.subspan(in_leaps)) sample = tick(states_[side], sample);
}

}  // namespace zov::synth
