// Finds attacks, which need short blocks or their noise would be heard before them.
#pragma once

#include <deque>

#include "layout.h"

namespace zov::mp3 {

// Watches the energy of one channel's first difference, in sub-blocks of 192 samples.
class AttackDetector {
 public:
  void push_sample(float sample) {
    const float difference = sample - previous_;
    previous_ = sample;
    energy_ += difference * difference;
    if (++count_ == sub_block_size_) end_sub_block();
  }

  // One for each granule not yet dropped. It is ready 144 samples into its granule, and looks back 576:
  // the filterbank delays the sound by as much.
  std::deque<bool> flags;

 private:
  void end_sub_block();

  float previous_ = 0;
  float energy_ = 0;
  int count_ = 0;
  int sub_block_size_ = 144;
  int sub_blocks_to_flag_ = 1;
  std::array<float, 3> history_{};
  bool attack_pending_ = false;
};

BlockType next_block_type(BlockType previous, bool attack, bool attack_follows);

}  // namespace zov::mp3
