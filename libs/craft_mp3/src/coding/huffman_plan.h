// Divides a granule's quantised lines into Huffman regions, picks their tables and counts the bits.
#pragma once

#include "layout.h"

namespace zov::mp3 {

using Quantised = std::array<std::int32_t, granule_size>;

struct HuffmanPlan {
  int big_values = 0;  // pairs, in up to three regions
  int count1 = 0;      // quadruples of magnitude 0 or 1 after them; the rest is zero
  std::array<int, 3> table_select{};
  std::array<int, 3> region_ends{};  // lines
  int region0_count = 0;
  int region1_count = 0;
  bool count1table_select = false;
  int part3_bits = 0;
};

enum class Split { standard, best };

HuffmanPlan plan_huffman(const Quantised& magnitudes, BlockType type, const ScaleFactorBands& layout,
                         Split split);

}  // namespace zov::mp3
