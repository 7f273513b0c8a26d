/*
 * Folds text into the packed forms that searches compare. Characters are decoded one at a time,
 * lowered, and kept or dropped by a rule: titles lose spaces and Thai signs, while lyrics keep
 * only what is sung. Queries must go through the same form as the text they are matched with.
 * ASCII, Thai and Lao take short cuts past the general Unicode functions.
 */
#include "search/folding.h"

#include "search/packed_text.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_songdb/search_text.h"

namespace zov::songdb {
namespace {

constexpr bool between(char32_t code, char32_t first, char32_t last) {
  return code >= first && code <= last;
}

// Vowel signs above and below, and the tone and other marks.
constexpr bool is_thai_sign(char32_t code) {
  return code == 0x0E31 || between(code, 0x0E34, 0x0E3A) || between(code, 0x0E47, 0x0E4E);
}

// Abbreviation, repetition and tone marks: Thai, then Lao.
constexpr bool is_unsung_mark(char32_t code) {
  return code == 0x0E2F || between(code, 0x0E46, 0x0E4E) ||  //
         code == 0x0EAF || code == 0x0EC6 || between(code, 0x0EC8, 0x0ECD);
}

// As Unicode's White_Space, without its tables for the characters that titles are nearly all made of.
bool is_space(char32_t code) {
  if (is_ascii(code)) return code == ' ' || (code >= '\t' && code <= '\r');
  return is_whitespace(code);
}

// "A-B c" folds to "abc" here but to "a-bc" for titles, which keep punctuation. Thai vowel signs
// stay in lyrics, though tone marks go.
bool counts_in_lyrics(char32_t code) {
  if (is_thai_or_lao(code)) return !is_unsung_mark(code);
  return is_ascii(code) ? is_ascii_letter(code) || is_ascii_digit(code) : is_alphanumeric(code);
}

// `utf8::take`, with ASCII and the three bytes of a Thai letter decoded on the spot.
inline char32_t take_code(std::string_view& text) {
  if (const auto byte = static_cast<unsigned char>(text.front()); byte < script_size) {
    text.remove_prefix(1);
    return byte;
  }
  // The size is tested first, so text cut off in mid-letter goes to the general decoder and is not
  // read past its end.
  const bool is_thai_letter = text.size() >= 3 && text[0] == '\xE0' &&
                              (text[1] == '\xB8' || text[1] == '\xB9') && utf8::is_continuation(text[2]);
  if (!is_thai_letter) return utf8::take(text);
  // The first byte, E0, adds no bits of its own. E0 B8 81 gives 0x38 << 6 | 0x01, which is 0x0E01.
  const char32_t code = (text[1] & 0x3F) << 6 | (text[2] & 0x3F);
  text.remove_prefix(3);
  return code;
}

// Thai and Lao letters have no case, so they may pass through unchanged.
bool is_quick_to_lower(char32_t code) {
  return is_ascii(code) || is_thai_or_lao(code);
}

char32_t quick_lower(char32_t code) {
  return is_ascii(code) ? static_cast<char32_t>(ascii_lower(static_cast<char>(code))) : code;
}

// Lowers each character by itself, with no regard to its neighbours, and keeps what `counts`.
template <bool (*counts)(char32_t)>
std::string fold(std::string_view text) {
  std::string folded;
  const auto keep = [&](char32_t code) {
    if (counts(code)) packed::append(folded, code);
  };
  while (!text.empty()) {
    const auto code = take_code(text);
    if (is_quick_to_lower(code)) {
      keep(quick_lower(code));
    } else {
      // Lowering one character may yield several, and each is tested by itself.
      for (const auto lowered : utf8::decode(to_lower(utf8::encode(code)))) keep(lowered);
    }
  }
  return folded;
}

}  // namespace

bool counts_in_titles(char32_t code) {
  return is_thai_or_lao(code) ? !is_thai_sign(code) : !is_space(code);
}

std::string packed_lower(std::string_view text) {
  std::string lowered;
  append_packed_lower(lowered, text);
  return lowered;
}

void append_packed_lower(std::string& packed, std::string_view text) {
  const auto start = packed.size();
  for (auto rest = text; !rest.empty();) {
    const auto code = take_code(rest);
    if (!is_quick_to_lower(code)) {
      // Takes back only what this call appended, and keeps what the caller already had. The text
      // is then lowered again as a whole, so that characters can be treated with regard to their
      // neighbours.
      packed.resize(start);
      packed += packed::pack(to_lower(text));
      return;
    }
    packed::append(packed, quick_lower(code));
  }
}

std::string packed_fuzzy(std::string_view text) {
  return fold<counts_in_titles>(text);
}

std::string packed_lyric_key(std::string_view text) {
  return fold<counts_in_lyrics>(text);
}

std::vector<std::string> folded_words(std::string_view query, std::string (*form)(std::string_view)) {
  std::vector<std::string> words;
  for (const auto word : split_whitespace(query)) {
    // Words that fold to nothing are left out: as lyric keys, "good - day" gives "good" and "day".
    if (auto folded = form(word); !folded.empty()) words.push_back(std::move(folded));
  }
  return words;
}

std::u32string fuzzy_chars(std::string_view text) {
  return packed::unpack(packed_fuzzy(text));
}

std::u32string search_fold_text(std::string_view text) {
  return packed::unpack(packed_lyric_key(text));
}

}  // namespace zov::songdb
