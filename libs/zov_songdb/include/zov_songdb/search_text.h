// How typed text is bent so that it finds what was meant.
#pragma once

#include <string>
#include <string_view>

namespace zov::songdb {

// What the same keys give on the other layout, Thai Kedmanee or US QWERTY: "l;ylfu" and "สวัสดี".
// A text with any Thai in it counts as typed on the Thai layout.
std::string keyboard_swap(std::string_view text);

// For titles: lower case, without white space and the Thai signs above and below the line.
std::u32string fuzzy_chars(std::string_view text);

// For lyrics: lower case, with only letters, digits and the Thai and Lao scripts, less their tone,
// repetition and abbreviation marks. Vowel signs stay.
std::u32string search_fold_text(std::string_view text);

}  // namespace zov::songdb
