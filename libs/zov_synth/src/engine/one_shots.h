// Clips that play once over the music: crowd reactions and pads.
#pragma once

#include <vector>

#include "zov_synth/dsp/stereo.h"
#include "zov_synth/engine/garbage.h"

namespace zov::synth {

class OneShots {
 public:
  explicit OneShots(ReleaseQueue& garbage);

  // Pushes out the oldest when too many are playing, and any with the same id.
  void play(SharedClip clip, float gain, std::int32_t id);
  void stop(std::int32_t id);
  void stop_all();

  void mix_into(StereoSpan bus, float gain);
  std::size_t playing() const { return playing_.size(); }

 private:
  struct OneShot {
    SharedClip clip;
    std::size_t played = 0;
    float gain = 1;
    std::int32_t id = 0;
  };

  void remove_if(auto is_done);

  ReleaseQueue& garbage_;
  std::vector<OneShot> playing_;  // oldest first
};

}  // namespace zov::synth
