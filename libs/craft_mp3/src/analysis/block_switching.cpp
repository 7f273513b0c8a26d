/*
 * Every channel's sub-block energies become one attack flag per granule, and the flags of this
 * granule and the next, with the previous type, decide the block type.
 */
#include "analysis/block_switching.h"

#include <algorithm>
#include <utility>

namespace zov::mp3 {

void AttackDetector::end_sub_block() {
  constexpr float quietest_attack = 1e-6f;
  constexpr float attack_ratio = 10;
  constexpr int sub_blocks_per_granule = 3;

  const float mean = std::exchange(energy_, 0) / static_cast<float>(std::exchange(count_, 0));
  // The mean must exceed ten times the loudest of the last three sub-blocks, not just the latest.
  if (mean > quietest_attack && mean > attack_ratio * std::ranges::max(history_)) attack_pending_ = true;
  history_ = {history_[1], history_[2], mean};
  sub_block_size_ = granule_size / sub_blocks_per_granule;

  if (--sub_blocks_to_flag_ > 0) return;
  sub_blocks_to_flag_ = sub_blocks_per_granule;
  flags.push_back(std::exchange(attack_pending_, false));
}

BlockType next_block_type(BlockType previous, bool attack, bool attack_follows) {
  const bool after_short = previous == BlockType::short_blocks;
  // After short blocks an approaching attack keeps them short, since a start block must follow a
  // long one.
  if (attack || (attack_follows && after_short)) return BlockType::short_blocks;
  if (attack_follows) return BlockType::start;
  return after_short ? BlockType::stop : BlockType::normal;
}

}  // namespace zov::mp3
