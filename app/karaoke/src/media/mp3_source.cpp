#include "media/mp3_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zov::player {
namespace {

// The modified Bessel function of the first kind, order 0, by its series.
double bessel_i0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 40 && term > sum * 1e-12; ++k) {
    const double factor = x / (2.0 * k);
    term *= factor * factor;
    sum += term;
  }
  return sum;
}

// Rows of a Kaiser-windowed sinc, one per fraction p / phases of the way from the window's frame
// `half_taps - 1` to the next, each summing to 1 so that a steady level passes unchanged. The cut-off lies
// at 0.45 of the lower of the two rates: from 44.1 kHz within 0.15 dB up to 16 kHz and 1.7 dB down at
// 18 kHz, with images and aliases at least 47 dB down.
std::vector<float> resampling_kernel(double step) {
  constexpr std::size_t half = Mp3Source::half_taps, taps = Mp3Source::taps, phases = Mp3Source::phases;
  constexpr double beta = 5;
  const double cutoff = 0.45 * std::min(1.0, 1.0 / std::max(step, 1e-9));  // of the track's rate
  std::vector<float> kernel((phases + 1) * taps);
  for (std::size_t row = 0; row <= phases; ++row) {
    const double frac = static_cast<double>(row) / phases;
    std::array<double, taps> weights{};
    double sum = 0;
    for (std::size_t k = 0; k < taps; ++k) {
      const double x = static_cast<double>(k) - static_cast<double>(half - 1) - frac;
      const double edge = x / static_cast<double>(half);
      const double window =
          std::abs(edge) >= 1 ? 0 : bessel_i0(beta * std::sqrt(1 - edge * edge)) / bessel_i0(beta);
      const double sinc =
          x == 0 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * x) / (std::numbers::pi * x);
      weights[k] = sinc * window;
      sum += weights[k];
    }
    for (std::size_t k = 0; k < taps; ++k) kernel[row * taps + k] = static_cast<float>(weights[k] / sum);
  }
  return kernel;
}

}  // namespace

ChunkPtr BlockPipe::take_spent() {
  if (auto chunk = spent.try_pop()) return std::move(*chunk);
  return std::make_unique<AudioChunk>();
}

Mp3Source::Mp3Source(std::shared_ptr<BlockPipe> pipe, double step, std::uint64_t start_us, std::uint32_t rate)
    : pipe_(std::move(pipe)),
      step_(step),
      kernel_(step == 1 ? std::vector<float>{} : resampling_kernel(step)),
      start_us_(start_us),
      rate_(std::max<std::uint32_t>(rate, 1)) {}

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

bool Mp3Source::prime() {
  const auto first = pull_frame();
  if (!first) return false;
  for (std::size_t i = 0; i < half_taps; ++i) push(*first);  // what came before holds the first frame
  for (std::size_t i = half_taps; i < taps; ++i) {
    if (const auto pulled = pull_frame()) {
      push(*pulled);
    } else {
      if (ended_) ++padding_;
      push({left_[head_ + taps - 1], right_[head_ + taps - 1]});
    }
  }
  primed_ = true;
  return true;
}

void Mp3Source::push(Frame frame) {
  left_[head_] = left_[head_ + taps] = frame.first;
  right_[head_] = right_[head_ + taps] = frame.second;
  head_ = head_ + 1 == taps ? 0 : head_ + 1;
}

bool Mp3Source::advance() {
  const Frame last{left_[head_ + taps - 1], right_[head_ + taps - 1]};
  if (const auto pulled = pull_frame()) {
    push(*pulled);
  } else {
    if (ended_) ++padding_;
    push(last);  // past the end, or the decoder is behind: the last frame holds
  }
  return padding_ <= half_taps;  // the frame read is still the track's own
}

Frame Mp3Source::interpolate(double frac) const {
  const float* left = left_.data() + head_;
  const float* right = right_.data() + head_;
  if (kernel_.empty()) return {left[half_taps - 1], right[half_taps - 1]};
  const auto row = std::min(static_cast<std::size_t>(frac * phases + 0.5), phases);
  const float* weights = kernel_.data() + row * taps;
  // Four sums a side, which the compiler can keep in one vector each.
  constexpr std::size_t lanes = 4;
  static_assert(taps % lanes == 0);
  std::array<float, lanes> sum_left{}, sum_right{};
  for (std::size_t k = 0; k < taps; k += lanes) {
    for (std::size_t j = 0; j < lanes; ++j) {
      sum_left[j] += left[k + j] * weights[k + j];
      sum_right[j] += right[k + j] * weights[k + j];
    }
  }
  return {(sum_left[0] + sum_left[1]) + (sum_left[2] + sum_left[3]),
          (sum_right[0] + sum_right[1]) + (sum_right[2] + sum_right[3])};
}

std::optional<Frame> Mp3Source::next_frame() {
  if (!primed_ && !prime()) return std::nullopt;
  if (done_) return std::nullopt;
  const Frame result = interpolate(frac_);
  frac_ += step_;
  while (frac_ >= 1) {
    frac_ -= 1;
    if (!advance()) {
      done_ = true;
      break;
    }
  }
  return result;
}

}  // namespace zov::player
