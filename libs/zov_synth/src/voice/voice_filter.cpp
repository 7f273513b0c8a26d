#include "voice/voice_filter.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float max_resonance_db = 30;
constexpr float lowest_cutoff = 10;
constexpr float highest_cutoff_share = 0.45f;  // of the sample rate

}  // namespace

VoiceFilter::VoiceFilter(float resonance_db, float rate) : rate_(rate) {
  const float peak = db_to_gain(bounded(resonance_db, 0, max_resonance_db));
  damping_ = std::numbers::sqrt2_v<float> / peak;
  gain_ = 1 / std::sqrt(peak);
}

template <class Value>
Value VoiceFilter::tick(State<Value>& state, Value input) const {
  const Value error = input - state.low;
  const Value band = a1_ * state.band + a2_ * error;
  const Value low = state.low + a2_ * state.band + a3_ * error;
  state = {band + band - state.band, low + low - state.low};
  return low;
}

void VoiceFilter::set_cutoff(float hz) {
  const float cutoff = bounded(hz, lowest_cutoff, highest_cutoff_share * rate_);
  if (cutoff == cutoff_) return;
  cutoff_ = cutoff;
  const float g = std::tan(std::numbers::pi_v<float> * cutoff / rate_);
  a1_ = 1 / (1 + g * (g + damping_));
  a2_ = g * a1_;
  a3_ = g * a2_;
  measure_leap();
}

// Three experiments side by side: a unit of band state, a unit of low state, and a unit impulse.
// A later input does what the first does, only delayed.
[[gnu::flatten]] void VoiceFilter::measure_leap() {
  State<Lanes> state{.band = {1, 0, 0}, .low = {0, 1, 0}};
  const auto state_in = [&](int lane) { return Lanes{state.band[lane], state.low[lane]}; };
  const auto step = [&](std::size_t frame) {
    const Lanes output = tick(state, frame == 0 ? Lanes{0, 0, 1} : Lanes{});
    leap_.of_input[Leap::frames - 1 - frame].state = state_in(2);
    return output;
  };
  const Lanes y[] = {step(0), step(1), step(2), step(3)};
  const auto outputs_in = [&](int lane) { return Lanes{y[0][lane], y[1][lane], y[2][lane], y[3][lane]}; };

  leap_.of_band = {outputs_in(0), state_in(0)};
  leap_.of_low = {outputs_in(1), state_in(1)};
  Lanes response = outputs_in(2);
  for (auto& input : leap_.of_input) {
    input.outputs = response;
    response = __builtin_shufflevector(Lanes{}, response, 0, 4, 5, 6);
  }
}

[[gnu::flatten]] void VoiceFilter::run_leaps(State<float>& state, std::span<float> samples) const {
  const Leap leap = leap_;
  Lanes now = {state.band, state.low};
  for (std::size_t i = 0; i < samples.size(); i += Leap::frames) {
    float* const x = &samples[i];
    const auto sum = [&](Lanes Leap::Effect::*part) {
      const auto& input = leap.of_input;
      const Lanes of_inputs =
          (input[0].*part * x[0] + input[1].*part * x[1]) + (input[2].*part * x[2] + input[3].*part * x[3]);
      return of_inputs + (leap.of_band.*part * now[0] + leap.of_low.*part * now[1]);
    };
    const Lanes outputs = sum(&Leap::Effect::outputs);
    now = sum(&Leap::Effect::state);
    std::memcpy(x, &outputs, sizeof outputs);
  }
  state = {now[0], now[1]};
}

void VoiceFilter::run(std::size_t side, std::span<float> samples) {
  const auto in_leaps = samples.size() / Leap::frames * Leap::frames;
  run_leaps(states_[side], samples.first(in_leaps));
  for (float& sample : samples.subspan(in_leaps)) sample = tick(states_[side], sample);
}

}  // namespace zov::synth
