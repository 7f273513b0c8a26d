// Lyric lines cut into the pieces that are painted one press at a time: Thai and Lao by letter clusters,
// other scripts by words, and a line with "|" in it exactly at its marks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zov::painter {

using PieceLine = std::vector<std::string>;

enum class CharClass { mark, leading_vowel, space, hyphen, word, other };
CharClass char_class(char32_t code);

// Never empty pieces, nor pieces of white space alone.
PieceLine split_line(std::string_view line);
// Lines that give no piece are left out.
std::vector<PieceLine> prepare_lines(std::string_view text);
// Writes the automatic cuts of every line without a mark into it as "|".
std::string insert_cut_marks(std::string_view text);

}  // namespace zov::painter
