// A voice's resonant low-pass: a two-pole state-variable filter with trapezoidal integrators, which stays
// stable however fast its cutoff is swept.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "resample/interpolate.h"
#include "voice/filter_leap.h"
#include "zov_base/numeric.h"

namespace zov::synth {

class VoiceFilter {
 public:
  VoiceFilter() = default;
  VoiceFilter(float resonance_db, float rate);

  // Makes up for the resonance peak. `run` leaves it to the caller, who has a gain to apply anyway.
  float gain() const { return gain_; }

  // Most control steps keep the cutoff that the one before set, and cost no more than this comparison.
  void set_cutoff(float hz) {
    const float cutoff = bounded(hz, lowest_cutoff, highest_cutoff_share * rate_);
    if (cutoff != cutoff_) retune(cutoff);
  }
  // Counts the changes of cutoff, so that weights taken from the filter are known to be its latest.
  std::uint32_t changes() const { return changes_; }
  // In place. `side` is 0 or 1.
  void run(std::size_t side, std::span<float> samples);

  // One side of a filter and the samples that it takes next, in place.
  struct Pass {
    VoiceFilter* filter;
    std::size_t side;
    float* samples;
  };
  // The weights of two passes' filters, one in each half: what `run_side_by_side` works with.
  using Halves = std::array<Lanes, 2>;
  using Joined = LeapOf<Halves>;
  // Puts the filter's weights, as its cutoff now stands, into one half.
  void join(Joined& joined, std::size_t half) const;
  // Two passes of `leap_frames * leaps` frames each, run side by side with the weights joined for them. Each
  // gives what `run` gives it alone, to the bit; the two may be the two sides of one filter.
  static constexpr std::size_t leap_frames = LeapOf<Lanes>::frames;
  static void run_side_by_side(Pass a, Pass b, const Joined& joined, std::size_t leaps,
                               InstructionSet set = best_instruction_set());

 private:
  template <class Value>
  struct State {
    Value band{};
    Value low{};
  };

  using Leap = LeapOf<Lanes>;

  static constexpr float lowest_cutoff = 10;
  static constexpr float highest_cutoff_share = 0.45f;  // of the sample rate

  void retune(float cutoff);
  template <class Value>
  Value tick(State<Value>& state, Value input) const;
  void measure_leap();
  void run_leaps(State<float>& state, std::span<float> samples) const;
  static void run_leaps_sse2(Pass a, Pass b, const Joined& joined, std::size_t leaps);
  static void run_leaps_avx2(Pass a, Pass b, const Joined& joined, std::size_t leaps);

  float rate_ = 0;
  float damping_ = 0;
  float gain_ = 1;
  float cutoff_ = -1;
  std::uint32_t changes_ = 0;
  float a1_ = 0;
  float a2_ = 0;
  float a3_ = 0;
  std::array<State<float>, 2> states_{};
  Leap leap_{};
};

}  // namespace zov::synth
