// Decoded music on its way from the decoder's thread to the output's: blocks travel through lock-free
// queues both ways, so that the output never allocates, frees, locks or waits, and the decoder reuses them.
#pragma once

#include <array>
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

// One track as the output reads it, converted to the device's rate by a windowed-sinc interpolator, flat to
// 16 kHz from 44.1 kHz, where linear interpolation would lose 4 dB. An underrun holds the last frame
// rather than fall silent.
class Mp3Source {
 public:
  static constexpr std::size_t half_taps = 8;  // input frames on each side of the point read
  static constexpr std::size_t taps = 2 * half_taps;
  static constexpr std::size_t phases = 512;  // rows of the kernel's table: the nearest one is read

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
  bool prime();
  void push(Frame frame);
  // One frame further into the track; false once the frame read would be past its end.
  bool advance();
  Frame interpolate(double frac) const;

  std::shared_ptr<BlockPipe> pipe_;
  ChunkPtr block_;
  std::size_t pos_ = 0;
  double step_;
  double frac_ = 0;
  // (phases + 1) rows of `taps`, made before the audio thread sees it; none when the rates agree, and the
  // frames pass as they are.
  std::vector<float> kernel_;
  // The last `taps` frames twice over, so that the window is always one run: it starts at `head_`, and
  // the frame read lies between its frames `half_taps - 1` and `half_taps`.
  std::array<float, 2 * taps> left_{}, right_{};
  std::size_t head_ = 0;
  std::size_t padding_ = 0;  // frames past the track's end in the window
  std::uint64_t frames_read_ = 0;
  std::uint64_t start_us_;
  std::uint32_t rate_;
  bool primed_ = false;
  bool ended_ = false;
  bool done_ = false;
};

}  // namespace zov::player
