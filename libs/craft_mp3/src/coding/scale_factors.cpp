/*
 * Expresses the gain each band wants as one global gain, a subblock gain per window and a factor
 * per band, the last two only ever making a band finer. window_level first finds the gain each
 * window can start from, choose_scalefactors combines the windows and rounds the remaining
 * distances up to whole steps, and a compress function picks the bit widths for storing the
 * factors.
 */
#include "coding/scale_factors.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "zov_base/panic.h"

namespace zov::mp3 {
namespace {

using Groups = std::array<ScaleFactorGroup, 4>;

constexpr int subblock_step = 8;
constexpr int most_subblock_gain = 7;

int bits_of(const Groups& groups) {
  int bits = 0;
  for (const auto& group : groups) bits += group.count * group.bits;
  return bits;
}

// The lower bands have four bits for their factor, the upper three, and the top band none.
int largest_factor(const BandInfo& band, bool is_short) {
  if (band.band == (is_short ? short_band_count : long_band_count) - 1) return 0;
  return band.band < (is_short ? 6 : 11) ? 15 : 7;
}

// Rounds up, so a band is never left coarser than asked: a distance of 5 in steps of 2 takes 3
// steps. A negative distance takes none.
int steps_to_cover(int distance, int step) {
  return (std::max(distance, 0) + step - 1) / step;
}

// Groups of these sizes, each with the bits that its largest factor needs.
Groups tightest_groups(const ScaleFactors& factors, std::initializer_list<int> counts) {
  // The counts add up to 21 long or 36 short entries and so leave out the top band. A group of
  // zeros needs 0 bits; a largest factor of 5 needs 3.
  Groups groups{};
  auto values = factors.values.begin();
  auto group = groups.begin();
  for (const int count : counts) {
    *group++ = {count, static_cast<int>(std::bit_width(*std::max_element(values, values + count)))};
    values += count;
  }
  return groups;
}

void compress_mpeg1(ScaleFactors& factors, bool is_short) {
  constexpr std::array<int, 2> lengths[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3, 0}, {1, 1}, {1, 2}, {1, 3},
                                            {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 2}, {4, 3}};
  const auto needed = is_short ? tightest_groups(factors, {18, 18}) : tightest_groups(factors, {11, 10});
  int fewest = INT_MAX;
  for (int index = 0; index < std::ssize(lengths); ++index) {
    // A pair may be wider than needed. Long groups that need 2 and 0 bits get {2, 1} at 11 * 2 +
    // 10 = 32 bits, as {3, 0} takes 33. On a tie the lower index stays.
    const Groups groups{{{needed[0].count, lengths[index][0]}, {needed[1].count, lengths[index][1]}}};
    if (groups[0].bits < needed[0].bits || groups[1].bits < needed[1].bits || bits_of(groups) >= fewest)
      continue;
    fewest = bits_of(groups);
    factors.groups = groups;
    factors.scalefac_compress = index;
  }
  ensure(fewest != INT_MAX, "scale factors are within the field limits");
}

void compress_mpeg2(ScaleFactors& factors, bool is_short) {
  const auto& groups = factors.groups =
      is_short ? tightest_groups(factors, {9, 9, 9, 9}) : tightest_groups(factors, {6, 5, 5, 5});
  // Unique because the second width is at most 4 and the last two at most 3. The widest case, 4,
  // 4, 3, 3, gives 320 + 64 + 12 + 3 = 399.
  factors.scalefac_compress = 80 * groups[0].bits + 16 * groups[1].bits + 4 * groups[2].bits + groups[3].bits;
}

struct WindowLevel {
  int gain;
  bool limited;
};

// The coarsest gain that some band of the window can use, and from which all the others can be reached.
WindowLevel window_level(const PerBand<int>& steps, std::span<const BandInfo> bands, int window,
                         bool is_short, int step) {
  int coarsest = 0;
  int top_band = 0;
  int reachable = INT_MAX;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].window != window) continue;
    if (const int largest = largest_factor(bands[i], is_short); largest > 0) {
      coarsest = std::max(coarsest, steps[i]);
      // A band can sit at most largest * step below the window's gain. With steps of 2, bands
      // wanting 100 and 140 and a limit of 15 give 130 instead of 140, and the window counts as
      // limited.
      reachable = std::min(reachable, steps[i] + largest * step);
    } else {
      top_band = steps[i];
    }
  }
  // The top band has no factor to make it finer, so the window's gain may not exceed what that
  // band wants.
  const int wanted = std::min(coarsest, top_band);
  return {std::min(wanted, reachable), reachable < wanted};
}

}  // namespace

int ScaleFactors::part2_bits() const {
  return bits_of(groups);
}

ScaleFactorChoice choose_scalefactors(const PerBand<int>& steps, BlockType type,
                                      const ScaleFactorBands& layout, int scalefac_scale) {
  const bool is_short = type == BlockType::short_blocks;
  const auto bands = layout.bands(type);
  const int step = 2 << scalefac_scale;

  std::array<WindowLevel, short_windows> all_levels;
  const auto levels = std::span(all_levels).first(is_short ? short_windows : 1);
  for (int window = 0; window < std::ssize(levels); ++window)
    levels[window] = window_level(steps, bands, window, is_short, step);
  const auto [finest, coarsest] = std::ranges::minmax(levels, {}, &WindowLevel::gain);
  // Starts from the coarsest window, unless the finest would then lie more than 7 * 8 = 56 below.
  // Short windows at 150, 170 and 175 give a global gain of 175 and subblock gains of 4, 1 and 0.
  // A long granule has one level, so its subblock gain is 0.
  const int global_gain = std::min(coarsest.gain, finest.gain + most_subblock_gain * subblock_step);

  ScaleFactors factors{.scalefac_scale = scalefac_scale};
  for (int window = 0; window < std::ssize(levels); ++window) {
    factors.subblock_gain[window] = steps_to_cover(global_gain - levels[window].gain, subblock_step);
  }
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // Rounding up may have put the window below its level already, and the factors cover only the
    // distance that is left.
    const int window_gain = global_gain - subblock_step * factors.subblock_gain[bands[i].window];
    factors.values[i] =
        std::min(steps_to_cover(window_gain - steps[i], step), largest_factor(bands[i], is_short));
  }
  (layout.lsf ? compress_mpeg2 : compress_mpeg1)(factors, is_short);
  return {factors, global_gain, std::ranges::any_of(levels, &WindowLevel::limited)};
}

}  // namespace zov::mp3
