/*
 * Stretches audio in two stages: `plan` picks a source position for each output block, and
 * `render` adds the windowed blocks together one hop apart. The positions are chosen once on a
 * single signal and then applied to both channels, or to several stems, so that they stay aligned.
 * Each position is searched near the place the ratio asks for, first on a decimated copy and then
 * sample by sample, to match how the previous block would have gone on.
 */
#include "zov_stemsong/stretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "zov_base/numeric.h"

namespace zov::stemsong::stretch {

namespace {

// 4096 frames. It also keeps `signal.size() - block` in `SpliceFinder` from wrapping below zero.
constexpr std::size_t shortest_input = 2 * block;
constexpr float slowest = 0.5f;
constexpr float fastest = 2.0f;
constexpr float unity_band = 0.001f;
constexpr std::size_t search_reach = 512;
// 1536 frames. A nominal position may lie up to 512 past the last whole block, because the search
// reaches 512 back and so still finds a start that fits.
constexpr std::size_t end_margin = block - search_reach;

constexpr std::size_t decimation = 4;
constexpr std::size_t coarse_window = 256;  // decimated samples
// At least one decimation step, so the fine search covers the gaps between coarse candidates.
constexpr std::size_t fine_reach = 4;
constexpr std::size_t fine_stride = 2;

// The best-scoring position offered so far; among equals, the first.
struct Best {
  std::size_t position;
  // Correlations can be negative, so zero would not do as a start. A not-a-number score never
  // compares greater and leaves the position as it was.
  float score = std::numeric_limits<float>::lowest();

  void offer(std::size_t candidate, float candidate_score) {
    if (candidate_score > score) *this = {candidate, candidate_score};
  }
};

// The normalised correlation of `reference` with the signal at `Lanes` neighbouring starts from `first` on.
// Each lane sums in index order, so the compiler can vectorise across lanes without changing a result.
template <std::size_t Lanes, std::size_t Stride>
std::array<float, Lanes> similarities(const float* first, std::span<const float> reference) {
  // In silence each score is 0 / sqrt(1e-9) = 0, not 0 / 0, so the candidates tie and the first
  // one wins.
  constexpr float silence_guard = 1e-9f;
  std::array<float, Lanes> dot{};
  std::array<float, Lanes> energy{};
  float reference_energy = 0;
  for (std::size_t i = 0; i < reference.size(); i += Stride) {
    reference_energy += reference[i] * reference[i];
#pragma GCC unroll 16
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
      // Reads up to `Lanes - 1` samples beyond the reference's length; the caller must have them.
      dot[lane] += first[i + lane] * reference[i];
      energy[lane] += first[i + lane] * first[i + lane];
    }
  }
  for (std::size_t lane = 0; lane < Lanes; ++lane) {
    dot[lane] /= std::sqrt(energy[lane] * reference_energy + silence_guard);
  }
  return dot;
}

std::vector<float> decimate(std::span<const float> signal) {
  std::vector<float> coarse(signal.size() / decimation);
  for (std::size_t i = 0; i < coarse.size(); ++i) {
    const auto group = signal.subspan(i * decimation, decimation);
    // Adds exactly four samples, so `decimation` cannot change alone. The extra half only scales
    // the signal, which the normalised score cancels but for the silence guard.
    coarse[i] = (group[0] + group[1] + group[2] + group[3]) * 0.5f / decimation;
  }
  return coarse;
}

// Finds the block near a nominal position that best continues the block laid down before it.
class SpliceFinder {
 public:
  explicit SpliceFinder(std::span<const float> signal)
      : signal_(signal), coarse_(decimate(signal)), last_start_(signal.size() - block) {}

  std::size_t find(std::size_t nominal, std::size_t previous) const {
    // Where the source would run on unbroken after the previous block: 1024 after a block at 0. It
    // is held back so that a whole block can be read there.
    const auto continuation = std::min(previous + hop, last_start_);
    return refine(search_coarsely(nominal, continuation), continuation);
  }

 private:
  std::size_t search_coarsely(std::size_t nominal, std::size_t continuation) const {
    constexpr std::size_t lanes = 16;
    static_assert((coarse_window + lanes) * decimation <= block, "spare lanes must stay inside the signal");
    const auto reference = std::span(coarse_).subspan(continuation / decimation, coarse_window);
    // The inner `min` stops the unsigned subtraction at zero: a nominal 300 searches from 0.
    const auto low = std::min(nominal - std::min(nominal, search_reach), last_start_) / decimation;
    const auto high = std::min(nominal + search_reach, last_start_) / decimation;

    Best best{std::min(nominal, last_start_)};
    // A batch may begin at `high` itself and read 270 coarse samples past it, within the 512 that
    // the last block spans. Scores beyond `high` are not offered.
    for (auto first = low; first <= high; first += lanes) {
      const auto scores = similarities<lanes, 1>(&coarse_[first], reference);
      for (std::size_t lane = 0; lane < lanes && first + lane <= high; ++lane) {
        best.offer((first + lane) * decimation, scores[lane]);
      }
    }
    return best.position;
  }

  std::size_t refine(std::size_t around, std::size_t continuation) const {
    const auto reference = signal_.subspan(continuation, block);
    const auto high = std::min(around + fine_reach, last_start_);
    Best best{around};
    for (auto start = around - std::min(around, fine_reach); start <= high; ++start) {
      best.offer(start, similarities<1, fine_stride>(&signal_[start], reference).front());
    }
    return best.position;
  }

  std::span<const float> signal_;
  std::vector<float> coarse_;
  std::size_t last_start_;
};

using Window = std::array<float, block>;

// Periodic, so that two halves a hop apart add up to 1.
Window hann_window() {
  Window window;
  for (std::size_t i = 0; i < block; ++i) {
    // Samples 512 and 1536 are both 0.5, so where two blocks overlap the level is kept.
    window[i] = 0.5f - 0.5f * std::cos(static_cast<float>(i) * (2 * std::numbers::pi_v<float>) / block);
  }
  return window;
}

std::vector<float> overlap_add(const StretchPlan& plan, std::span<const float> source, const Window& window) {
  std::vector<float> out(plan.positions.size() * hop + block);
  for (std::size_t index = 0; index < plan.positions.size(); ++index) {
    const auto from = plan.positions[index];
    // A source shorter than the planned signal leaves silence from here on, so that stems sharing
    // a plan come out equally long.
    if (from >= source.size()) continue;
    const auto count = std::min(source.size() - from, block);
    for (std::size_t i = 0; i < count; ++i) out[index * hop + i] += source[from + i] * window[i];
  }
  out.resize(std::min(out.size(), plan.out_len));
  return out;
}

}  // namespace

StretchPlan plan(std::span<const float> mono, float ratio) {
  const auto length = mono.size();
  // Not-a-number and infinity become 1 before the clamp, and so pass through; clamped first,
  // infinity would become 2.
  ratio = std::clamp(finite_or(ratio, 1.0f), slowest, fastest);
  if (length < shortest_input || std::abs(ratio - 1) < unity_band) {
    return {.out_len = length, .in_len = length, .passthrough = true};
  }

  const SpliceFinder splices(mono);
  const auto nominal_length = saturate<std::size_t>(static_cast<double>(length) / ratio);
  std::vector<std::size_t> positions{0};
  positions.reserve(nominal_length / hop + 1);
  for (auto at = hop; at <= nominal_length; at += hop) {
    // Worked out from the output position and not from the last splice, so search offsets do not
    // add up to drift. With 8000 frames at ratio 2 the nominals are 2048, 4096 and 6144.
    const auto nominal = round_to<std::size_t>(static_cast<double>(at) * ratio);
    if (nominal > length - end_margin) break;
    positions.push_back(splices.find(nominal, positions.back()));
  }
  // Taken before `positions` is moved from. Four blocks reach 5 * 1024 = 5120 frames, cut here to
  // 8000 / 2 = 4000.
  const auto out_len = std::min(positions.size() * hop + hop, nominal_length);
  return {.positions = std::move(positions), .out_len = out_len, .in_len = length};
}

Stereo render(const StretchPlan& plan, std::span<const float> left, std::span<const float> right) {
  const auto frames = std::min(left.size(), right.size());
  // Such a plan has no positions, so overlap-add would give silence instead of the signal.
  if (plan.passthrough)
    return {{left.begin(), left.begin() + frames}, {right.begin(), right.begin() + frames}};
  const auto usable = std::min(frames, plan.in_len);
  const auto window = hann_window();
  return {overlap_add(plan, left.first(usable), window), overlap_add(plan, right.first(usable), window)};
}

Stereo time_stretch(std::span<const float> left, std::span<const float> right, float ratio) {
  std::vector<float> mono(std::min(left.size(), right.size()));
  // The sum is not halved, since the scores do not depend on level. It stops at the shorter
  // channel.
  std::ranges::transform(left, right, mono.begin(), std::plus{});
  return render(plan(mono, ratio), left, right);
}

}  // namespace zov::stemsong::stretch
