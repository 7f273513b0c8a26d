// Approximate matching: the fewest insertions, deletions and substitutions that make a word occur in a text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/script.h"

namespace zov::songdb::fuzzy {

// The plain form, one row of counters. The reference for `Pattern`, and its way out for very long words.
std::size_t substring_distance(std::u32string_view word, std::u32string_view text);

// The same distance with the row kept as bit vectors (Myers, 1999): one step per character of the text.
class Pattern {
 public:
  explicit Pattern(std::u32string word);

  std::size_t distance_in(std::string_view packed_text) const;

 private:
  using Bits = std::uint64_t;

  // Bit i is set when the word has this character in place i.
  Bits places_of(char32_t code) const;

  std::u32string word_;
  std::array<Bits, 3 * script_size> places_{};  // ASCII, Thai, Lao
};

// The word, packed, in one piece more than there are edits: a match leaves at least one of them whole.
std::vector<std::string> pieces_of(std::u32string_view word, std::size_t edits);

// Which characters a text has, some of them sharing a bit. Rules most texts out before any distance.
class LetterSet {
 public:
  LetterSet() = default;
  explicit LetterSet(std::string_view packed_text);

  void add(char32_t code) { bits_ |= __uint128_t{1} << (code % script_size); }

  // Each of this word's letters that the text lacks costs an edit.
  bool could_occur_in(LetterSet text, std::size_t edits) const {
    auto lacking = bits_ & ~text.bits_;
    for (; edits > 0; --edits) lacking &= lacking - 1;
    return lacking == 0;
  }

 private:
  __uint128_t bits_ = 0;
};

}  // namespace zov::songdb::fuzzy
