/*
 * Serialises coded granules into the two parts of a frame: side_info writes the fixed-size fields
 * a decoder needs first, and main_data the scale factors and Huffman codes. Both walk the granules
 * in the same order, and the part2_3_length in the side information has to equal the bits that
 * write_main_data produces, since a decoder uses it to find the next granule.
 */
#include "stream/frame_data.h"

#include <algorithm>

#include "coding/huffman_tables.h"
#include "stream/bit_writer.h"

namespace zov::mp3 {
namespace {

void write_granule_side_info(BitWriter& out, const GranuleInfo& granule, bool lsf) {
  const auto& huffman = granule.huffman;
  const auto& factors = granule.factors;
  const bool window_switching = granule.block_type != BlockType::normal;
  out.put_bits(granule.part2_3_length(), 12);
  out.put_bits(huffman.big_values, 9);
  out.put_bits(granule.global_gain, 8);
  out.put_bits(factors.scalefac_compress, lsf ? 9 : 4);
  out.put_bits(window_switching, 1);
  // Both branches write 22 bits, so the size does not depend on the block type. The first sends no
  // region counts, and only two tables.
  if (window_switching) {
    out.put_bits(static_cast<std::uint32_t>(granule.block_type), 2);
    out.put_bits(0, 1);  // no mixed blocks
    for (const int table : std::span(huffman.table_select).first<2>()) out.put_bits(table, 5);
    for (const int gain : factors.subblock_gain) out.put_bits(gain, 3);
  } else {
    for (const int table : huffman.table_select) out.put_bits(table, 5);
    out.put_bits(huffman.region0_count, 4);
    out.put_bits(huffman.region1_count, 3);
  }
  if (!lsf) out.put_bits(0, 1);  // no pre-emphasis
  out.put_bits(factors.scalefac_scale, 1);
  out.put_bits(huffman.count1table_select, 1);
}

void write_scale_factors(BitWriter& out, const ScaleFactors& factors) {
  auto value = factors.values.begin();
  for (const auto& group : factors.groups) {
    // A group of width 0 writes nothing but still steps past its values, which are all zero.
    for (int i = 0; i < group.count; ++i) out.put_bits(*value++, group.bits);
  }
}

void write_sign(BitWriter& out, int value) {
  // Zero has no sign: the count is then 0 and nothing is written.
  out.put_bits(value < 0, value != 0);
}

void write_region(BitWriter& out, int table, std::span<const std::int32_t> values) {
  if (table == 0) return;
  const auto& set = code_sets[code_set_of[table]];
  const auto coded = [](int value) { return std::min(std::abs(value), escape); };
  for (std::size_t i = 0; i < values.size(); i += 2) {
    const auto code = set.codes[coded(values[i]) * set.xlen + coded(values[i + 1])];
    out.put_bits(code.word, code.length);
    for (const int value : values.subspan(i, 2)) {
      // With table 24, the pair 17, -3 gives the code for (15, 3), then 17 - 15 = 2 in 4 bits,
      // sign 0 and sign 1. A magnitude of exactly 15 still writes its extra bits, as zeros.
      if (coded(value) == escape) out.put_bits(std::abs(value) - escape, linbits[table]);
      write_sign(out, value);
    }
  }
}

void write_quadruple(BitWriter& out, bool table_b, std::span<const std::int32_t> values) {
  int pattern = 0;
  for (const int value : values) pattern = 2 * pattern + std::abs(value);
  const auto code = table_b ? Code{4, static_cast<std::uint16_t>(15 - pattern)} : count1_codes[pattern];
  out.put_bits(code.word, code.length);
  for (const int value : values) write_sign(out, value);
}

void write_main_data(BitWriter& out, const GranuleInfo& granule) {
  const auto& huffman = granule.huffman;
  const std::span lines(granule.ix);
  write_scale_factors(out, granule.factors);
  int start = 0;
  // `start` takes each region's end before `i` moves on, so it finishes where the quadruples
  // begin. Zero lines after those are not written.
  for (int i = 0; i < 3; start = huffman.region_ends[i++]) {
    write_region(out, huffman.table_select[i], lines.subspan(start, huffman.region_ends[i] - start));
  }
  for (int i = 0; i < huffman.count1; ++i)
    write_quadruple(out, huffman.count1table_select, lines.subspan(start + 4 * i, 4));
}

}  // namespace

Bytes side_info(const FrameHeader& header, int main_data_begin, std::span<const GranuleInfo> granules) {
  BitWriter out;
  if (header.lsf()) {
    out.put_bits(main_data_begin, 8);
    out.put_bits(0, header.channels);  // private
  } else {
    out.put_bits(main_data_begin, 9);
    out.put_bits(0, header.channels == 1 ? 5 : 3);  // private
    out.put_bits(0, 4 * header.channels);           // the second granule shares no scale factors
  }
  // With two MPEG-1 granules of 59 bits per channel, mono comes to 18 + 118 = 136 bits, or 17
  // bytes, and stereo to 20 + 236 = 256, or 32.
  for (const auto& granule : granules) write_granule_side_info(out, granule, header.lsf());
  return std::move(out).finish();
}

Bytes main_data(std::span<const GranuleInfo> granules) {
  // One writer serves all granules, so they join without byte alignment and only the end is
  // padded.
  BitWriter out;
  for (const auto& granule : granules) write_main_data(out, granule);
  return std::move(out).finish();
}

}  // namespace zov::mp3
