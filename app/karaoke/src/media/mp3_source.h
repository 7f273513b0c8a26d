// Decoded music on its way from the decoder's thread to the output's: blocks travel through lock-free
// queues both ways, so that the output never allocates, frees, locks or waits, and the decoder reuses them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "zov_base/lock_free_queue.h"

namespace zov::player {

// Interleaved samples in the channels that this block was decoded with.
struct AudioChunk {
  std::vector<float> samples;
  std::uint32_t channels = 1;
};

using ChunkPtr = std::unique_ptr<AudioChunk>;

struct BlockPipe {
  static constexpr std::size_t depth = 64;

  LockFreeQueue<ChunkPtr> full{depth};       // decoder to output
  LockFreeQueue<ChunkPtr> spent{4 * depth};  // output back to the decoder, which fills them again
  std::atomic<bool> finished{false};         // the decoder has sent its last block
  std::atomic<bool> stop{false};             // the decoder is to end

  // A block to fill: a spent one when there is one.
  ChunkPtr take_spent();
};

using Frame = std::pair<float, float>;

// One track as the output reads it, converted to the device's rate by linear interpolation between the two
// decoded frames around the place read. An underrun holds the last frame rather than fall silent, and the
// track's last frame is played before the end is told.
class Mp3Source {
 public:
  // `step` is the track's rate over the device's.
  Mp3Source(std::shared_ptr<BlockPipe> pipe, double step, std::uint64_t start_us, std::uint32_t rate);
  ~Mp3Source();
  Mp3Source(const Mp3Source&) = delete;
  Mp3Source& operator=(const Mp3Source&) = delete;

  std::optional<Frame> next_frame();
  std::uint64_t position_us() const;
  bool ended() const { return ended_; }
  std::uint64_t frames_read() const { return frames_read_; }  // decoded frames taken so far

 private:
  std::optional<Frame> pull_frame();
  // The frame after `prev_`: the decoder's next, or the last one held.
  void take_next();

  std::shared_ptr<BlockPipe> pipe_;
  ChunkPtr block_;
  std::size_t pos_ = 0;
  double step_;
  double frac_ = 0;  // from `prev_` towards `next_`
  Frame prev_{0, 0};
  Frame next_{0, 0};
  unsigned past_end_ = 0;  // frames held after the track's last one
  std::uint64_t frames_read_ = 0;
  std::uint64_t start_us_;
  std::uint32_t rate_;
  bool primed_ = false;
  bool ended_ = false;
  bool done_ = false;
};

}  // namespace zov::player
