// Case, letter classes and white space by the Unicode rules, never by the C locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zov {

bool is_whitespace(char32_t code);    // White_Space
bool is_alphabetic(char32_t code);    // Alphabetic: has the Thai vowel signs, but not the tone marks
bool is_numeric(char32_t code);       // Nd, Nl, No
bool is_alphanumeric(char32_t code);  // either of the two above
bool is_control(char32_t code);       // Cc
bool is_uppercase(char32_t code);
bool is_lowercase(char32_t code);

// Full mappings: the result may be longer than the text.
std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
std::string_view trim(std::string_view text);
inline bool is_blank(std::string_view text) {
  return trim_start(text).empty();
}
// The runs between white space; none is empty.
std::vector<std::string_view> split_whitespace(std::string_view text);

}  // namespace zov
