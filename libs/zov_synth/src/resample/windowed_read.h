// Resampling from a source of any shape. The frames that a run of places needs are first copied into a plain
// float window, so that the inner loop knows nothing of sample formats, loops and edges.
#pragma once

#include <algorithm>
#include <array>

#include "resample/interpolate.h"
#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

// Fast enough for any music, and slow enough that a sub-block's travel fits a `Place`.
inline constexpr double max_read_step = 2048;

// A read position that glides along, in fixed point and counted from a frame of the caller's choice.
class ReadPath {
 public:
  static constexpr int fraction_bits = 32;
  static constexpr double one_frame = std::uint64_t{1} << fraction_bits;

  explicit ReadPath(std::uint32_t fraction) : position_(fraction) {}

  std::int64_t whole_frames() const { return position_ >> fraction_bits; }
  std::uint32_t fraction() const { return static_cast<std::uint32_t>(position_); }

  // Fills `places` while the step, in frames, moves evenly from one value towards the other.
  void extend(std::span<Place> places, double from_step, double to_step);

 private:
  std::int64_t position_;
};

class ReadWindow {
 public:
  // `fill(first_frame, window)` copies the source's frames from `first_frame` on, which may be negative.
  // A mono source fills and gets only the left side. `places` must ascend, and are used up.
  template <class Fill>
  void read(const Kernel& kernel, std::span<Place> places, bool stereo, StereoSpan out, Fill fill) {
    for (std::size_t done = 0; done < places.size();) {
      const std::int64_t origin = frame_of(places[done]);
      const auto run = take_run(places.subspan(done));
      const std::size_t frames = frame_of(run.back()) + kernel.taps();
      fill(origin - static_cast<std::int64_t>(kernel.lead()), StereoSpan{left_, right_}.first(frames));
      interpolate(kernel, left_.data(), run, &out.left[done]);
      if (stereo) interpolate(kernel, right_.data(), run, &out.right[done]);
      done += run.size();
    }
  }

 private:
  static constexpr std::size_t reach = 2048;

  // The places at the front that one window covers, recounted from the frame of the first.
  static std::span<const Place> take_run(std::span<Place> places);

  alignas(64) std::array<float, reach + sinc_taps> left_{};
  alignas(64) std::array<float, reach + sinc_taps> right_{};
};

// How many of the ascending `places` lie before `frame`.
std::size_t count_before(std::span<const Place> places, std::int64_t frame);

}  // namespace zov::synth
