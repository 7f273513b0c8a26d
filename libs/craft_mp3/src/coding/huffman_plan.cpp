/*
 * A granule's magnitudes are split from the top into zeros, quadruples of values up to 1, and big
 * values coded in pairs. The big values are cut into at most three regions, each with its own
 * table. To compare tables cheaply, every pair of values has its cost under all code sets worked
 * out once, and a region's costs are the sum over its pairs. The plan gathers the chosen cuts and
 * tables and the total of Huffman bits.
 */
#include "coding/huffman_plan.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <string>

#include "coding/huffman_tables.h"
#include "zov_base/panic.h"

namespace zov::mp3 {
namespace {

// The bits of some pairs under every code set at once, with their signs: one vector addition for each pair
// prices a region for all tables. The last lane counts escapes.
struct alignas(16) Costs {
  static constexpr int escapes = code_set_count;

  void operator+=(const Costs& other) {
    for (std::size_t i = 0; i < lanes.size(); ++i) lanes[i] += other.lanes[i];
  }

  std::array<std::uint16_t, code_set_count + 1> lanes{};
};

using PairCosts = std::array<std::array<Costs, escape + 1>, escape + 1>;

PairCosts price_pairs() {
  PairCosts costs;
  for (int set = 0; set < code_set_count; ++set) {
    const int xlen = code_sets[set].xlen;
    for (int x = 0; x < xlen; ++x) {
      for (int y = 0; y < xlen; ++y) {
        // Each nonzero value costs one sign bit on top of its code. Pairs that a set cannot code
        // keep cost 0, so a lane means something only if the region's peak fits its set.
        costs[x][y].lanes[set] = code_sets[set].codes[x * xlen + y].length + (x != 0) + (y != 0);
        costs[x][y].lanes[Costs::escapes] = (x == escape) + (y == escape);
      }
    }
  }
  return costs;
}

struct Region {
  void operator+=(const Region& other) {
    costs += other.costs;
    peak = std::max(peak, other.peak);
  }

  // Only for a table that can hold the peak.
  int bits_with(int table) const {
    // Each escaped value adds the table's linbits: 3 escapes with 4 linbits cost 12 bits more.
    return costs.lanes[code_set_of[table]] + linbits[table] * costs.lanes[Costs::escapes];
  }

  Costs costs;
  int peak = 0;
};

Region price_region(const Quantised& magnitudes, int start, int end) {
  static const PairCosts pair_costs = price_pairs();
  Costs costs;
  int peak = 0;
  // Values are priced in pairs, so start and end must be even. With start at or past end the
  // region is empty, with peak 0 and no cost.
  for (int i = start; i < end; i += 2) {
    costs += pair_costs[std::min(magnitudes[i], escape)][std::min(magnitudes[i + 1], escape)];
    peak = std::max({peak, magnitudes[i], magnitudes[i + 1]});
  }
  return {costs, peak};
}

// In each of the two escape families, the table with the fewest linbits that holds the peak.
std::array<int, 2> escape_tables(int peak) {
  // The check also bounds the search below, which would run on past its family if no table were
  // wide enough.
  if (peak > largest_magnitude) panic("value " + std::to_string(peak) + " is too large to Huffman code");
  // A peak of 20 exceeds the escape value 15 by 5, which needs 3 bits.
  const int needed = std::bit_width(static_cast<unsigned>(std::max(peak - escape, 0)));
  std::array tables{16, 24};
  for (auto& table : tables) {
    while (linbits[table] < needed) ++table;
  }
  return tables;
}

// Of equally short tables, the first.
int shortest_of(std::span<const int> tables, const Region& region) {
  return *std::ranges::min_element(tables, {}, [&](int table) { return region.bits_with(table); });
}

int choose_table(const Region& region) {
  const auto among = [&](std::initializer_list<int> tables) { return shortest_of(tables, region); };
  // Table 0 stands for a region of zeros and takes no bits.
  if (region.peak == 0) return 0;
  if (region.peak == 1) return among({1, 2, 3});
  if (region.peak == 2) return among({2, 3, 5, 6});
  if (region.peak == 3) return among({5, 6, 7, 8, 9});
  if (region.peak <= 5) return among({7, 8, 9, 10, 11, 12});
  if (region.peak <= 7) return among({10, 11, 12, 13, 15});
  if (region.peak <= escape) return among({13, 15});
  return shortest_of(escape_tables(region.peak), region);
}

// Over every table that can hold the region, not only the likely ones.
int fewest_bits(const Region& region) {
  if (region.peak == 0) return 0;
  int fewest = region.bits_with(shortest_of(escape_tables(region.peak), region));
  // Walks down from the largest set without linbits and stops at the first too small for the peak.
  // No linbits need adding here. Since choose_table tries fewer tables, this result can be lower
  // than what the plan ends up paying.
  for (int set = code_set_of[15]; set >= 0 && region.peak < code_sets[set].xlen; --set) {
    fewest = std::min<int>(fewest, region.costs.lanes[set]);
  }
  return fewest;
}

// How many bands, less one, regions 0 and 1 take.
struct RegionCounts {
  int region0;
  int region1;
};

RegionCounts standard_split(int end, const ScaleFactorBands& layout) {
  constexpr RegionCounts by_bands_reached[long_band_count + 1] = {
      {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 3},
      {3, 4}, {3, 4}, {3, 4}, {4, 5}, {4, 5}, {4, 6}, {5, 6}, {5, 6}, {5, 7}, {6, 7}, {6, 7}};
  const auto& edges = layout.long_edges;
  // The index is the number of bands that the big values reach. For 8 bands the entry {1, 2} gives
  // 2 bands to region 0, 3 to region 1 and the remaining 3 to region 2.
  auto counts = by_bands_reached[std::ranges::lower_bound(edges, end) - edges.begin()];
  while (counts.region0 > 0 && edges[counts.region0 + 1] > end) --counts.region0;
  while (counts.region1 > 0 && edges[counts.region0 + counts.region1 + 2] > end) --counts.region1;
  return counts;
}

RegionCounts best_split(const Quantised& magnitudes, int end, const ScaleFactorBands& layout) {
  constexpr int most_region0 = 15;
  constexpr int most_region1 = 7;
  const auto& edges = layout.long_edges;

  std::array<Region, long_band_count> bands;
  std::array<int, long_band_count + 1> bits_from{};  // of a region 2 that starts at this band
  Region tail;
  // Going down from the top band, the tail grows by one band at a time, so every possible region 2
  // is priced in a single pass. The extra last entry stays 0, for a region 2 with no bands.
  for (int band = long_band_count - 1; band >= 0; --band) {
    tail += bands[band] = price_region(magnitudes, edges[band], std::min(edges[band + 1], end));
    bits_from[band] = fewest_bits(tail);
  }

  RegionCounts best{};
  int best_bits = INT_MAX;
  Region first;
  // Region 0 takes k + 1 bands and region 1 takes l + 1; the limits are what their 4-bit and 3-bit
  // fields can hold. The first round runs even without big values, so there is always a result.
  for (int k = 0; k <= most_region0 && (k == 0 || edges[k] < end); ++k) {
    first += bands[k];
    const int first_bits = fewest_bits(first);
    Region second;
    for (int l = 0; l <= most_region1 && k + l + 1 < long_band_count; ++l) {
      second += bands[k + l + 1];
      const int boundary = edges[k + l + 2];
      const int bits = first_bits + fewest_bits(second) + bits_from[k + l + 2];
      // A cut at the disputed edge is accepted only when no big values lie beyond it. Of equal
      // splits the first found stays, which has the smallest region 0.
      if (bits < best_bits && (boundary != layout.disputed_edge || boundary >= end)) {
        best = {k, l};
        best_bits = bits;
      }
      // More bands would only add zeros to region 1.
      if (boundary >= end) break;
    }
  }
  return best;
}

// Takes quadruples from the top for as long as they are small, and returns where the big values end.
int plan_count1(const Quantised& magnitudes, HuffmanPlan& plan) {
  int end = granule_size;
  while (end > 0 && (magnitudes[end - 1] | magnitudes[end - 2]) == 0) end -= 2;

  int table_a_bits = 0;
  int sign_bits = 0;
  for (; end >= 4; end -= 4, ++plan.count1) {
    const auto* quad = &magnitudes[end - 4];
    // The combined bits exceed 1 as soon as one value is 2 or more, and that quadruple stays with
    // the big values.
    if ((quad[0] | quad[1] | quad[2] | quad[3]) > 1) break;
    // The four values form a binary index: 1, 0, 1, 1 gives 8 + 2 + 1 = 11.
    table_a_bits += count1_codes[8 * quad[0] + 4 * quad[1] + 2 * quad[2] + quad[3]].length;
    sign_bits += quad[0] + quad[1] + quad[2] + quad[3];
  }
  const int table_b_bits = 4 * plan.count1;
  // Table B spends 4 bits on every quadruple. Signs cost the same under both tables, so they are
  // left out of the comparison, and a tie goes to table A.
  plan.count1table_select = table_b_bits < table_a_bits;
  plan.part3_bits += std::min(table_a_bits, table_b_bits) + sign_bits;
  return end;
}

}  // namespace

HuffmanPlan plan_huffman(const Quantised& magnitudes, BlockType type, const ScaleFactorBands& layout,
                         Split split) {
  HuffmanPlan plan;
  const int end = plan_count1(magnitudes, plan);
  plan.big_values = end / 2;

  const auto& edges = layout.long_edges;
  if (type == BlockType::normal) {
    const auto [region0, region1] =
        split == Split::best ? best_split(magnitudes, end, layout) : standard_split(end, layout);
    plan.region0_count = region0;
    plan.region1_count = region1;
    // Ends are clipped to the last big value, so later regions may be empty but never run
    // backwards.
    plan.region_ends = {std::min(edges[region0 + 1], end), std::min(edges[region0 + region1 + 2], end), end};
  } else {
    // Other block types have a fixed first boundary and no region 2, so `split` has no effect on
    // them.
    const int fixed_edge = type == BlockType::short_blocks ? short_windows * layout.short_edges[3] : edges[8];
    plan.region_ends = {std::min(fixed_edge, end), end, end};
  }

  // Each region starts where the one before it ended; the increment sits inside the index so that
  // the old i is read.
  for (int i = 0, start = 0; i < 3; start = plan.region_ends[i++]) {
    const auto region = price_region(magnitudes, start, plan.region_ends[i]);
    plan.table_select[i] = choose_table(region);
    if (region.peak > 0) plan.part3_bits += region.bits_with(plan.table_select[i]);
  }
  return plan;
}

}  // namespace zov::mp3
