// The folds of search_text.h, straight into packed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zov::songdb {

// Lower case by the rules for a whole text, the final sigma among them.
std::string packed_lower(std::string_view text);
// The same, added to the end of `packed`.
void append_packed_lower(std::string& packed, std::string_view text);
// Whether a character of a text that is packed and lowered already is kept in its `fuzzy_chars`.
bool counts_in_titles(char32_t code);
// `fuzzy_chars`.
std::string packed_fuzzy(std::string_view text);
// `search_fold_text`.
std::string packed_lyric_key(std::string_view text);

// Each word of the query in one of the forms above. A word of which nothing is left is dropped.
std::vector<std::string> folded_words(std::string_view query, std::string (*form)(std::string_view));

}  // namespace zov::songdb
