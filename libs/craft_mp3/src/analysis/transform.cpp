/*
 * Each granule of 576 samples passes through the filterbank as 18 slots of 32, giving one row of
 * subband values per slot. The MDCT then takes the previous granule's 18 rows with the new ones
 * and gives 18 lines per subband. Both steps read constant tables built on first use. A Transform
 * carries samples and rows from one call to the next, so it must see every granule of its channel
 * once and in order.
 */
#include "analysis/transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

#include "analysis/window_table.h"

namespace zov::mp3 {
namespace {

using std::numbers::pi;

constexpr int window_size = 512;
constexpr int long_inputs = 2 * slot_count;
constexpr int short_outputs = 6;
constexpr int short_inputs = 12;

struct AnalysisTables {
  AnalysisTables() {
    for (int i = 0; i < window_size; ++i)
      window[window_size - 1 - i] = std::ldexp(float(analysis_window[i]), -21);
    for (int n = 0; n < subband_count; ++n) {
      for (int k = 0; k < subband_count; ++k) cosines[n][k] = float(std::cos((2 * k + 1) * n * pi / 64));
    }
  }

  std::array<float, window_size> window;  // reversed, to lie over samples that are kept oldest first
  std::array<SubbandRow, subband_count> cosines;
};

double short_window(int k) {
  return std::sin(pi / short_inputs * (k + 0.5));
}

double long_window(BlockType type, int k) {
  // A stop window is the start window reversed in time.
  if (type == BlockType::stop) return long_window(BlockType::start, long_inputs - 1 - k);
  if (type == BlockType::normal || k < 18) return std::sin(pi / long_inputs * (k + 0.5));
  // After the rising half, a start window holds 1 for 6 inputs, falls along the second half of a
  // short window for 6, and is 0 for the last 6. This makes its overlap fit the short blocks that
  // follow.
  return k < 24 ? 1 : k < 30 ? short_window(k - 18) : 0;
}

// Row m of an MDCT with `outputs` lines, at input k.
double mdct_basis(int outputs, int m, int k) {
  return 2.0 / outputs * std::cos(pi / (4 * outputs) * (2 * k + 1 + outputs) * (2 * m + 1));
}

struct MdctTables {
  MdctTables() {
    for (const auto type : {BlockType::normal, BlockType::start, BlockType::stop}) {
      for (int m = 0; m < slot_count; ++m) {
        for (int k = 0; k < long_inputs; ++k) {
          // The entry for short blocks stays zero; mdct reads short_rows for them.
          long_rows[int(type)][m][k] = float(long_window(type, k) * mdct_basis(slot_count, m, k));
        }
      }
    }
    for (int m = 0; m < short_outputs; ++m) {
      for (int k = 0; k < short_inputs; ++k)
        short_rows[m][k] = float(short_window(k) * mdct_basis(short_outputs, m, k));
    }
    constexpr double aliasing[] = {-0.6, -0.535, -0.33, -0.185, -0.095, -0.041, -0.0142, -0.0037};
    std::ranges::transform(aliasing, butterflies.begin(), [](double c) {
      // cs and ca are a cosine and a sine, so each butterfly is a rotation and keeps the energy of
      // its two lines. For -0.6 they are about 0.857 and -0.514.
      return Butterfly{float(1 / std::hypot(1.0, c)), float(c / std::hypot(1.0, c))};
    });
  }

  struct Butterfly {
    float cs;
    float ca;
  };
  float long_rows[4][slot_count][long_inputs] = {};  // by block type
  float short_rows[short_outputs][short_inputs];
  std::array<Butterfly, 8> butterflies;
};

// Spelled as vectors, the whole sum stays in eight registers.
SubbandRow weighted_sum(std::span<const float> weights, const SubbandRow* rows) {
  using Lanes = float __attribute__((vector_size(16)));
  constexpr int lane_count = sizeof(Lanes) / sizeof(float);
  Lanes sums[subband_count / lane_count] = {};
  for (const float weight : weights) {
    const float* row = (rows++)->data();
#pragma GCC unroll 8
    for (int i = 0; i < subband_count / lane_count; ++i) {
      Lanes values;
      // The copy loads four floats without asking for the row to be aligned to 16 bytes.
      std::memcpy(&values, row + i * lane_count, sizeof values);
      sums[i] += weight * values;
    }
  }
  return std::bit_cast<SubbandRow>(sums);
}

SubbandRow analysis_filterbank(const float* latest_512) {
  static const AnalysisTables tables;
  std::array<float, 64> sums{};
  for (int block = 0; block < window_size; block += 64) {
    // The cosines repeat, up to sign, every 64 samples, so the 512 products collapse into 64 sums
    // before any cosine is applied.
    for (int i = 0; i < 64; ++i) sums[i] += tables.window[block + i] * latest_512[block + i];
  }

  // The standard's 64 columns cos((2k + 1) n pi / 64), n = -16..47, fold into 32: they are even
  // about n = 0 and odd about n = 32.
  const auto column = [&](int n) { return sums[47 - n]; };
  SubbandRow folded;
  folded[0] = column(0);
  // Column 32 appears in neither loop, because its cosine is 0 in every subband. Column 16 pairs
  // with -16, and column 17 with 47.
  for (int n = 1; n <= 16; ++n) folded[n] = column(n) + column(-n);
  for (int n = 17; n < subband_count; ++n) folded[n] = column(n) - column(64 - n);
  return weighted_sum(folded, tables.cosines.data());
}

void invert_odd_subbands(SubbandRow& row) {
  for (int k = 1; k < subband_count; k += 2) row[k] = -row[k];
}

void store_line(Lines& lines, int line, const SubbandRow& row) {
  // Lines are stored subband by subband, 18 to each, so a row is scattered with a stride of 18.
  for (int k = 0; k < subband_count; ++k) lines[slot_count * k + line] = row[k];
}

void reduce_aliasing(Lines& lines, const MdctTables& tables) {
  for (int boundary = slot_count; boundary < granule_size; boundary += slot_count) {
    // Eight butterflies reach 8 lines to either side of a boundary. Boundaries are 18 lines apart,
    // so none touches another's lines and their order does not matter.
    for (int i = 0; i < std::ssize(tables.butterflies); ++i) {
      const auto [cs, ca] = tables.butterflies[i];
      const float below = lines[boundary - 1 - i];
      const float above = lines[boundary + i];
      lines[boundary - 1 - i] = below * cs + above * ca;
      lines[boundary + i] = above * cs - below * ca;
    }
  }
}

Lines mdct(const SubbandRow* slots, BlockType type) {
  static const MdctTables tables;
  Lines lines;
  if (type == BlockType::short_blocks) {
    for (int window = 0; window < short_windows; ++window) {
      // The three windows start at slots 6, 12 and 18 and are 12 long, so they overlap by half and
      // leave the first and last 6 of the 36 slots unused.
      const auto* first = slots + short_outputs * (window + 1);
      for (int m = 0; m < short_outputs; ++m) {
        store_line(lines, short_windows * m + window, weighted_sum(tables.short_rows[m], first));
      }
    }
    // Short blocks leave before the alias reduction, which Layer III applies to long blocks only.
    return lines;
  }
  for (int m = 0; m < slot_count; ++m)
    store_line(lines, m, weighted_sum(tables.long_rows[int(type)][m], slots));
  reduce_aliasing(lines, tables);
  return lines;
}

}  // namespace

Lines Transform::next(std::span<const float, granule_size> samples, BlockType type) {
  // The last 480 samples must move to the front before the new ones overwrite them. Slot 17 then
  // reads from 544 up to 1056, exactly the end of the array.
  std::copy(samples_.end() - history_size, samples_.end(), samples_.begin());
  std::ranges::copy(samples, samples_.begin() + history_size);

  std::copy(slots_.begin() + slot_count, slots_.end(), slots_.begin());
  for (int slot = 0; slot < slot_count; ++slot) {
    auto& row = slots_[slot_count + slot] = analysis_filterbank(&samples_[subband_count * slot]);
    // The filterbank mirrors the frequencies within odd subbands. Negating every second slot turns
    // them round, so that lines rise in frequency across subbands. With 18 slots per granule the
    // alternation carries on unbroken into the next one.
    if (slot % 2 == 1) invert_odd_subbands(row);
  }
  return mdct(slots_.data(), type);
}

}  // namespace zov::mp3
