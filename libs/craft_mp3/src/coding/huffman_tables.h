// The standard's Huffman codes. Its 29 tables for pairs of lines share 15 sets of codes.
#pragma once

#include <array>
#include <cstdint>

namespace zov::mp3 {

struct Code {
  std::uint8_t length;
  std::uint16_t word;
};

struct CodeSet {
  int first_table;
  int xlen;           // magnitudes below this have codes
  const Code* codes;  // at x * xlen + y
};

inline constexpr int code_set_count = 15;
extern const std::array<CodeSet, code_set_count> code_sets;
// Table A for quadruples of magnitudes 0 and 1, at 8v + 4w + 2x + y.
extern const std::array<Code, 16> count1_codes;

// In tables 16 to 31 this magnitude is an escape: the rest of the value follows in `linbits` bits.
inline constexpr int escape = 15;
inline constexpr int largest_magnitude = escape + 8191;
inline constexpr std::array<int, 32> linbits = {0, 0, 0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0,  0,
                                                1, 2, 3, 4, 6, 8, 10, 13, 4, 5, 6, 7, 8, 9, 11, 13};

// The index in `code_sets` for each table; 0, 4 and 14 have no codes.
inline constexpr std::array<int, 32> code_set_of = {0,  0,  1,  2,  0,  3,  4,  5,  6,  7,  8,
                                                    9,  10, 11, 0,  12, 13, 13, 13, 13, 13, 13,
                                                    13, 13, 14, 14, 14, 14, 14, 14, 14, 14};

}  // namespace zov::mp3
