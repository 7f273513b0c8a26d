// Finds the pitch of a voice between about 70 and 900 Hz, by the YIN method on a copy at about 12 kHz.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace zov::synth {

class PitchDetector {
 public:
  explicit PitchDetector(float rate);

  // True when enough has come in for another `detect`: about every 21 ms.
  bool push(float sample);
  // A fractional MIDI note; none for silence and for sound without a pitch.
  std::optional<float> detect();

 private:
  static constexpr std::size_t window = 512;
  static constexpr std::size_t hop = 256;

  bool is_silent() const;
  void measure_differences();
  std::optional<std::size_t> best_lag() const;
  float refine(std::size_t lag) const;

  std::size_t decimation_;
  float analysis_rate_;
  std::size_t shortest_lag_;
  std::size_t longest_lag_;

  float sum_ = 0;
  std::size_t summed_ = 0;
  std::array<float, 2 * window> ring_{};
  std::size_t write_ = 0;

  std::array<float, 2 * window> recent_{};  // the ring, oldest first
  std::array<float, window> difference_{};  // by lag, divided by its running mean
};

}  // namespace zov::synth
