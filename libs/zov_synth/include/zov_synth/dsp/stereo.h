// One stereo frame as a value, and a view of a left and a right buffer.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace zov::synth {

struct Frame {
  float left = 0;
  float right = 0;

  static constexpr Frame mono(float sample) { return {sample, sample}; }

  constexpr float mid() const { return (left + right) * 0.5f; }
  constexpr float side() const { return (left - right) * 0.5f; }
  constexpr Frame swapped() const { return {right, left}; }
  // What a detector that drives both sides with one gain listens to. A side that is not a number gives way
  // to the other.
  float peak() const {
    const float l = std::abs(left);
    const float r = std::abs(right);
    return r > l || std::isnan(l) ? r : l;
  }
  bool is_finite() const { return std::isfinite(left) && std::isfinite(right); }

  template <class Function>
  constexpr Frame map(Function function) const {
    return {function(left), function(right)};
  }

  friend constexpr Frame operator+(Frame a, Frame b) { return {a.left + b.left, a.right + b.right}; }
  friend constexpr Frame operator-(Frame a, Frame b) { return {a.left - b.left, a.right - b.right}; }
  friend constexpr Frame operator*(Frame a, Frame b) { return {a.left * b.left, a.right * b.right}; }
  friend constexpr Frame operator*(Frame a, float gain) { return {a.left * gain, a.right * gain}; }
  friend constexpr Frame operator*(float gain, Frame a) { return a * gain; }
  constexpr Frame& operator+=(Frame other) { return *this = *this + other; }
  bool operator==(const Frame&) const = default;
};

// As long as the shorter of its two buffers.
struct StereoSpan {
  std::span<float> left;
  std::span<float> right;

  std::size_t size() const { return std::min(left.size(), right.size()); }
  StereoSpan first(std::size_t count) const { return {left.first(count), right.first(count)}; }
  StereoSpan subspan(std::size_t offset, std::size_t count) const {
    return {left.subspan(offset, count), right.subspan(offset, count)};
  }

  Frame operator[](std::size_t i) const { return {left[i], right[i]}; }
  void set(std::size_t i, Frame frame) const {
    left[i] = frame.left;
    right[i] = frame.right;
  }
  void add(std::size_t i, Frame frame) const { set(i, (*this)[i] + frame); }
  void clear() const {
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
  }

  // Replaces each frame, in order, by `function(frame)`.
  template <class Function>
  void transform(Function function) const {
    for (std::size_t i = 0, count = size(); i < count; ++i) set(i, function((*this)[i]));
  }
};

}  // namespace zov::synth
