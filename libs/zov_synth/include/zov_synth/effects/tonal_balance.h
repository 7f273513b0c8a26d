// A bass and a treble shelf that slowly steer a mix towards fixed energy ratios against its mid band.
#pragma once

#include <array>
#include <cstddef>

#include "zov_synth/dsp/eq_stage.h"

namespace zov::synth {

class TonalBalance {
 public:
  explicit TonalBalance(float rate);

  // Measures the frame as it comes in, so the shelves never feed back into their own steering.
  Frame tick(Frame in);
  // Folds what the last `frames` ticks measured into the running levels.
  void end_block(std::size_t frames);
  // Moves the shelves on by that many frames; they stand still in silence.
  void steer(std::size_t frames, float limit_db);
  void reset();

 private:
  struct Band {
    std::array<EqStage, 2> filter;
    float block_energy = 0;
    float mean = 0;  // smoothed mean square
  };
  enum BandIndex { low, mid, high };

  float share_of(float seconds, std::size_t frames) const;

  float rate_;
  std::array<Band, 3> bands_;
  float bass_db_ = 0;
  float treble_db_ = 0;
  std::array<EqStage, 2> shelves_;
};

}  // namespace zov::synth
