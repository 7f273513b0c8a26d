/*
 * Gives the text that the same key presses would have produced on the other keyboard layout. One
 * Thai character anywhere makes the whole text count as typed in Thai; characters on neither side
 * of the tables pass through unchanged.
 */
#include <algorithm>

#include "search/script.h"
#include "zov_base/utf8.h"
#include "zov_songdb/search_text.h"

namespace zov::songdb {
namespace {

// The same keys in the same order: the three letter rows, then their letter keys with Shift.
constexpr std::u32string_view qwerty_keys =
    U"qwertyuiop[]\\"
    U"asdfghjkl;'"
    U"zxcvbnm,./"
    U"QWERTYUIOP"
    U"ASDFGHJKL"
    U"ZXCVBNM";
// Pairs with qwerty_keys by position: "dk" becomes "กา" and back. Combining marks are written as
// escapes.
constexpr std::u32string_view kedmanee_keys =
    U"ๆไำพะ\u0E31\u0E35รนยบลฃ"
    U"ฟหกดเ\u0E49\u0E48าสวง"
    U"ผปแอ\u0E34\u0E37ทมใฝ"
    U"๐\"ฎฑธ\u0E4D\u0E4Aณฯญ"
    U"ฤฆฏโฌ\u0E47\u0E4Bษศ"
    U"()ฉฮ\u0E3A\u0E4C?";
// Guards the index in retype against running past the end; it can't notice two keys in the wrong
// order.
static_assert(qwerty_keys.size() == kedmanee_keys.size());

std::string retype(std::u32string codes, std::u32string_view from, std::u32string_view to) {
  for (auto& code : codes) {
    if (const auto key = from.find(code); key != from.npos) code = to[key];
  }
  return utf8::encode(codes);
}

}  // namespace

std::string keyboard_swap(std::string_view text) {
  const auto codes = utf8::decode(text);
  return std::ranges::any_of(codes, is_thai) ? retype(codes, kedmanee_keys, qwerty_keys)
                                             : retype(codes, qwerty_keys, kedmanee_keys);
}

}  // namespace zov::songdb
