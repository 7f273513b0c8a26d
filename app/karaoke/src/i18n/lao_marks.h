// Lao vowel and tone marks moved onto the shifted forms that a Lao face may keep in private use, so that a
// mark over a tall consonant, or a tone over an upper vowel, does not run into the letter below it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zov::player {

// Every other character, Thai and Latin among them, is kept as it is. `text` is valid UTF-8.
std::string lao_marks_to_pua(std::string_view text);

// Whether a face that has the characters `has` says it has draws every shifted mark that the above writes.
bool draws_shifted_lao_marks(const std::function<bool(char32_t)>& has);

}  // namespace zov::player
