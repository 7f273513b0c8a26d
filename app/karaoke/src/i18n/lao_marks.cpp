/*
 * `lao_marks_to_pua` goes through the text once, character by character, and remembers what the
 * next mark would sit on: whether the consonant is tall and whether an upper vowel is already over
 * it. `draws_shifted_lao_marks` tests a face for the same range of codes that the first one
 * writes.
 */
#include "i18n/lao_marks.h"

#include <algorithm>
#include <array>

#include "zov_base/utf8.h"

namespace zov::player {
namespace {

constexpr std::array<char32_t, 4> tall_consonants{U'\u0E9B', U'\u0E9D', U'\u0E9F', U'\u0EA2'};
// The order is that of the shifted vowels, as the index here is added to `shifted_vowels`.
constexpr std::array<char32_t, 7> upper_vowels{U'\u0EB1', U'\u0EB4', U'\u0EB5', U'\u0EB6',
                                               U'\u0EB7', U'\u0EBB', U'\u0ECD'};
constexpr std::array<char32_t, 6> neutral_marks{U'\u0EB8', U'\u0EB9', U'\u0EBA',
                                                U'\u0EBC', U'\u0ECC', U'\u0ECE'};
constexpr char32_t first_tone = U'\u0EC8';
constexpr char32_t tone_count = 4;

// The shifted forms: the upper vowels in their order, then each tone in three sets.
constexpr char32_t shifted_vowels = U'\U000F0100';
// Follows the seven vowels, and each set of tones takes four codes, so the last shifted form is
// U+F0112.
constexpr char32_t tones_over_vowel = U'\U000F0107';
constexpr char32_t tones_over_tall_vowel = U'\U000F010B';
constexpr char32_t tones_over_tall = U'\U000F010F';
constexpr char32_t last_shifted = tones_over_tall + tone_count - 1;

enum class Below { base, vowel, vowel_on_tall };

// Gives a pointer into the array, from which the caller works out the index, or null.
template <std::size_t size>
const char32_t* find(const std::array<char32_t, size>& codes, char32_t code) {
  const auto* found = std::ranges::find(codes, code);
  return found == codes.end() ? nullptr : found;
}

}  // namespace

std::string lao_marks_to_pua(std::string_view text) {
  std::string shaped;
  // Only a first guess: a shifted form takes four bytes where the plain mark takes three.
  shaped.reserve(text.size());
  Below below = Below::base;
  bool tall = false;
  while (!text.empty()) {
    char32_t code = utf8::take(text);
    if (find(tall_consonants, code)) {
      below = Below::base;
      tall = true;
    } else if (const char32_t* vowel = find(upper_vowels, code)) {
      // U+0E9B, U+0EB5, U+0EC9 keeps its consonant; the vowel, index 2, becomes U+F0102 and the
      // tone, number 1, U+F010C.
      if (tall) code = shifted_vowels + static_cast<char32_t>(vowel - upper_vowels.data());
      below = tall ? Below::vowel_on_tall : Below::vowel;
    } else if (code >= first_tone && code < first_tone + tone_count) {
      const char32_t tone = code - first_tone;
      if (below == Below::vowel) {
        code = tones_over_vowel + tone;
      } else if (below == Below::vowel_on_tall) {
        code = tones_over_tall_vowel + tone;
      } else if (tall) {
        code = tones_over_tall + tone;
      }
    } else if (!find(neutral_marks, code)) {
      // Neutral marks skip this, so a tone after one still sees the consonant and vowel before it.
      below = Below::base;
      tall = false;
    }
    utf8::append(shaped, code);
  }
  return shaped;
}

bool draws_shifted_lao_marks(const std::function<bool(char32_t)>& has) {
  for (char32_t code = shifted_vowels; code <= last_shifted; ++code) {
    if (!has(code)) return false;
  }
  return true;
}

}  // namespace zov::player
