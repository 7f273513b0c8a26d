/*
 * Measures how far a word is from its closest likeness anywhere inside a text, with cheaper
 * filters to run first. Pattern builds one bit mask per distinct letter of the word, then reads a
 * packed text character by character; a word too long for one machine word goes to the plain row
 * of counters instead.
 */
#include "search/fuzzy.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "search/packed_text.h"

namespace zov::songdb::fuzzy {
namespace {

constexpr std::size_t longest_bit_word = 64;

// Slots run ASCII 0 to 7F, Thai 80 to FF, Lao 100 to 17F, which fills the places_ table exactly.
constexpr std::optional<std::size_t> table_slot(char32_t code) {
  if (is_thai_or_lao(code)) return code - thai_start + script_size;
  if (is_ascii(code)) return code;
  return std::nullopt;
}

std::uint64_t find_places(std::u32string_view word, char32_t code) {
  std::uint64_t places = 0;
  for (std::size_t i = 0; i < word.size(); ++i) places |= std::uint64_t{word[i] == code} << i;
  return places;
}

}  // namespace

std::size_t substring_distance(std::u32string_view word, std::u32string_view text) {
  std::vector<std::size_t> row(word.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  auto best = word.size();
  for (const auto code : text) {
    // row[0] stays 0, so a match may begin at any character. For "cat" in "xcut" the last counter
    // goes 3, 3, 2, 2, 1, and the answer is 1.
    std::size_t diagonal = 0;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const auto substituted = diagonal + (word[i - 1] != code);
      diagonal = std::exchange(row[i], std::min({row[i - 1] + 1, row[i] + 1, substituted}));
    }
    best = std::min(best, row.back());
    if (best == 0) break;
  }
  return best;
}

Pattern::Pattern(std::u32string word) : word_(std::move(word)) {
  // The table stays empty here, and distance_in has to make the same size check before using it.
  if (word_.size() > longest_bit_word) return;
  for (const auto code : word_) {
    if (const auto slot = table_slot(code)) places_[*slot] = find_places(word_, code);
  }
}

Pattern::Bits Pattern::places_of(char32_t code) const {
  const auto slot = table_slot(code);
  return slot ? places_[*slot] : find_places(word_, code);
}

std::size_t Pattern::distance_in(std::string_view packed_text) const {
  if (word_.size() > longest_bit_word) return substring_distance(word_, packed::unpack(packed_text));

  // Where a counter is one more, or one less, than the one before it in the row.
  Bits rises = ~Bits{0};
  Bits falls = 0;
  // For an empty word this wraps round, but best is then 0 and the loop that shifts by it is not
  // entered.
  const auto last_place = word_.size() - 1;
  auto distance = word_.size();
  auto best = distance;
  while (!packed_text.empty() && best > 0) {
    const Bits matches = places_of(packed::take(packed_text)) | falls;
    const Bits same_as_diagonal = (((matches & rises) + rises) ^ rises) | matches;
    // Where a counter grew, or shrank, with this character.
    const Bits grew = falls | ~(same_as_diagonal | rises);
    const Bits shrank = rises & same_as_diagonal;
    distance = distance + (grew >> last_place & 1) - (shrank >> last_place & 1);
    best = std::min(best, distance);
    // The shifts bring in a zero at bit 0: the empty prefix costs nothing at each character, which
    // lets a match start anywhere. Bits above the word's last place hold leftovers, but carries
    // and shifts only move upwards, so they never reach it.
    rises = shrank << 1 | ~(same_as_diagonal | grew << 1);
    falls = grew << 1 & same_as_diagonal;
  }
  return best;
}

// Five letters and one edit give pieces of three and two. With more edits than letters some pieces
// would stay empty.
std::vector<std::string> pieces_of(std::u32string_view word, std::size_t edits) {
  std::vector<std::string> pieces(edits + 1);
  for (std::size_t i = 0; i < word.size(); ++i)
    packed::append(pieces[i * pieces.size() / word.size()], word[i]);
  return pieces;
}

LetterSet::LetterSet(std::string_view packed_text) {
  while (!packed_text.empty()) add(packed::take(packed_text));
}

}  // namespace zov::songdb::fuzzy
