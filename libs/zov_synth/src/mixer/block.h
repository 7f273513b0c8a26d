// Stereo buffers, and the plain passes over them that the mixer is made of.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "zov_synth/dsp/stereo.h"
#include "zov_synth/engine/sizes.h"

namespace zov::synth {

template <std::size_t Frames>
struct StereoBuffer {
  alignas(64) std::array<float, Frames> left{};
  alignas(64) std::array<float, Frames> right{};

  StereoSpan first(std::size_t frames) { return StereoSpan{left, right}.first(frames); }
};

using Bus = StereoBuffer<max_block_frames>;
using SubBlockBuffer = StereoBuffer<max_sub_block_frames>;

// A value that moves evenly over a run of frames.
template <class T>
struct Ramp {
  T from = 1;
  T to = 1;

  T at(T share) const { return from + (to - from) * share; }
};

// Silence for what cannot be sound: NaN, infinities, and values so large that a filter would overflow.
inline float scrubbed(float sample) {
  constexpr float loudest = 1e6f;
  return std::abs(sample) <= loudest ? sample : 0.0f;
}
void scrub(StereoSpan block);

void scale(StereoSpan block, Frame gain);
void apply_ramp(std::span<float> samples, Ramp<float> gain);
// Adds `from` to `to`, which is at least as long.
void add_scaled(std::span<float> to, std::span<const float> from, float gain = 1);
void add_scaled(StereoSpan to, StereoSpan from, float gain = 1);

// The largest size on each side. NaN is passed over.
Frame peak_of(StereoSpan block);

inline Frame louder(Frame a, Frame b) {
  return {std::max(a.left, b.left), std::max(a.right, b.right)};
}

// Turns one side down and leaves the other alone, so the centre is at full level.
inline Frame balance(float pan) {
  return {std::min(1.0f, 1 - pan), std::min(1.0f, 1 + pan)};
}

}  // namespace zov::synth
