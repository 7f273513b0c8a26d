// A voice's way through its sample: from the start, round the loop, to the end.
#pragma once

#include "resample/windowed_read.h"
#include "zov_synth/instrument/region.h"

namespace zov::synth {

class Playhead {
 public:
  Playhead() = default;
  explicit Playhead(const Region& region);

  bool stereo() const { return cursor_.data->channels == 2; }
  bool ended() const { return !cursor_.looping && frame_ > cursor_.last; }
  // From now on the sample plays through to its end.
  void leave_loop() { cursor_.looping = false; }

  // The path from here on. Extend it, read its places, then move to its end.
  ReadPath path() const { return ReadPath(fraction_); }
  // Tells how many of the places came before the sample's end.
  std::size_t read(const Kernel& kernel, std::span<Place> places, StereoSpan out, ReadWindow& window) const;
  void move_along(const ReadPath& path);

 private:
  std::int64_t loop_start() const { return cursor_.loop_end - cursor_.loop_length; }
  std::int64_t into_loop(std::int64_t frame) const;
  void unroll(std::int64_t frame, StereoSpan window) const;
  std::size_t copy_run(std::int64_t frame, StereoSpan window) const;

  SampleCursor cursor_;
  std::int64_t frame_ = 0;
  std::uint32_t fraction_ = 0;
  bool has_looped_ = false;  // so what lies behind the loop's start is its end, not the attack
};

}  // namespace zov::synth
