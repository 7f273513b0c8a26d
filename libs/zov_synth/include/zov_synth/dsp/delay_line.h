// The recent past of a signal, readable at whole and fractional delays.
#pragma once

#include <bit>
#include <cstddef>
#include <vector>

#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

// Delays are in samples and count from the sample pushed last, which is at delay 0.
class DelayLine {
 public:
  // The length is rounded up to a power of two.
  explicit DelayLine(std::size_t min_length) : samples_(std::bit_ceil(min_length)) {}

  std::size_t length() const { return samples_.size(); }

  void push(float sample) {
    newest_ = (newest_ + 1) & mask();
    samples_[newest_] = sample;
  }
  float at(std::size_t delay) const { return samples_[(newest_ - delay) & mask()]; }

  // Interpolates linearly. The delay must not be negative.
  float read(float delay) const {
    const auto whole = static_cast<int>(delay);
    const float fraction = delay - static_cast<float>(whole);
    return (1 - fraction) * at(whole) + fraction * at(whole + 1);
  }

 private:
  std::size_t mask() const { return samples_.size() - 1; }

  std::vector<float> samples_;
  std::size_t newest_ = 0;
};

class StereoDelayLine {
 public:
  explicit StereoDelayLine(std::size_t min_length) : left_(min_length), right_(min_length) {}

  std::size_t length() const { return left_.length(); }

  void push(Frame frame) {
    left_.push(frame.left);
    right_.push(frame.right);
  }
  Frame at(std::size_t delay) const { return {left_.at(delay), right_.at(delay)}; }
  // Each side at its own delay.
  Frame read(Frame delays) const { return {left_.read(delays.left), right_.read(delays.right)}; }

 private:
  DelayLine left_;
  DelayLine right_;
};

}  // namespace zov::synth
