// Changes the speed of a recording and keeps its pitch, by waveform-similarity overlap-add.
// It allocates and takes its time: never call it on the audio thread.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zov::stemsong::stretch {

inline constexpr std::size_t block = 2048;  // frames laid down at a time
inline constexpr std::size_t hop = block / 2;

// Where in the source each output block comes from. Stems that share one plan stay in phase.
struct StretchPlan {
  std::vector<std::size_t> positions;
  std::size_t out_len = 0;
  std::size_t in_len = 0;
  bool passthrough = false;
};

struct Stereo {
  std::vector<float> left;
  std::vector<float> right;
};

// A ratio above 1 is faster; it is held to 0.5 .. 2. A very short signal passes through unchanged.
StretchPlan plan(std::span<const float> mono, float ratio);
// The two outputs have one length. The inputs may be shorter than the planned signal.
Stereo render(const StretchPlan& plan, std::span<const float> left, std::span<const float> right);
Stereo time_stretch(std::span<const float> left, std::span<const float> right, float ratio);

}  // namespace zov::stemsong::stretch
