// Texts from so few letters that near matches are common, with a letter of each width that search knows.
#pragma once

#include <random>

#include "zov_base/utf8.h"

namespace zov::songdb {

class RandomText {
 public:
  std::string text(std::size_t longest) {
    std::u32string codes(below(longest + 1), 0);
    for (auto& code : codes) code = letter();
    return utf8::encode(codes);
  }

  // A stretch of the text with up to three typing errors.
  std::string mistyped_piece(std::string_view text, std::size_t longest) {
    auto codes = utf8::decode(text);
    codes.erase(0, below(codes.size() + 1));
    codes = codes.substr(0, 1 + below(longest));
    for (auto edits = below(4); edits > 0; --edits) {
      const auto at = below(codes.size() + 1);
      const auto removed = below(2);
      const auto inserted = below(2);
      codes.replace(at, removed, inserted, letter());
    }
    return utf8::encode(codes);
  }

 private:
  std::size_t below(std::size_t limit) { return random_() % limit; }

  char32_t letter() {
    constexpr std::u32string_view letters = U"adDl;1  กฟสวเ\u0E31\u0E48๛ກລ\u0EC8ÉéΣİ\u00A0🎤";
    return letters[below(letters.size())];
  }

  std::mt19937 random_{2024};
};

}  // namespace zov::songdb
