#include "media/mp3_source.h"

#include <algorithm>

namespace zov::player {

ChunkPtr BlockPipe::take_spent() {
  if (auto chunk = spent.try_pop()) return std::move(*chunk);
  return std::make_unique<AudioChunk>();
}

Mp3Source::Mp3Source(std::shared_ptr<BlockPipe> pipe, double step, std::uint64_t start_us, std::uint32_t rate)
    : pipe_(std::move(pipe)), step_(step), start_us_(start_us), rate_(std::max<std::uint32_t>(rate, 1)) {}

Mp3Source::~Mp3Source() {
  pipe_->stop.store(true);
}

std::uint64_t Mp3Source::position_us() const {
  return start_us_ + frames_read_ * 1'000'000 / rate_;
}

std::optional<Frame> Mp3Source::pull_frame() {
  while (true) {
    if (block_) {
      const std::size_t channels = block_->channels;
      if (pos_ + channels <= block_->samples.size()) {
        const float* at = block_->samples.data() + pos_;
        pos_ += channels;
        ++frames_read_;
        return channels == 1 ? Frame{at[0], at[0]} : Frame{at[0], at[1]};
      }
    }
    // Read before the queue, so that a block sent just before the end is not missed.
    const bool finished = pipe_->finished.load(std::memory_order_acquire);
    auto next = pipe_->full.try_pop();
    if (!next) {
      if (finished) ended_ = true;
      return std::nullopt;
    }
    // Back to the decoder: its memory is used again, or freed on another thread. The decoder makes a new
    // block only when none is spent, so there are never more than the queue can take.
    if (block_) pipe_->spent.try_push(std::move(block_));
    block_ = std::move(*next);
    pos_ = 0;
  }
}

void Mp3Source::take_next() {
  if (const auto pulled = pull_frame()) {
    next_ = *pulled;
  } else {
    next_ = prev_;  // the decoder is behind, or the track is over
    if (ended_) ++past_end_;
  }
}

std::optional<Frame> Mp3Source::next_frame() {
  if (!primed_) {
    const auto first = pull_frame();
    if (!first) return std::nullopt;
    prev_ = *first;
    take_next();
    primed_ = true;
  }
  if (done_) return std::nullopt;
  // On a frame itself the frame is given as it is, so that one bad sample spoils no neighbour.
  const auto t = static_cast<float>(frac_);
  const Frame result = frac_ == 0 ? prev_
                                  : Frame{prev_.first + (next_.first - prev_.first) * t,
                                          prev_.second + (next_.second - prev_.second) * t};
  frac_ += step_;
  while (frac_ >= 1) {
    frac_ -= 1;
    prev_ = next_;
    take_next();
  }
  // Once the place read lies past the track's last frame, the track is over.
  done_ = past_end_ >= 2 || (past_end_ == 1 && frac_ > 0);
  return result;
}

}  // namespace zov::player
