/*
 * Cuts lyrics text into lines and each line into the pieces to paint. split_line picks the way: a
 * line with a cut mark is divided only at its marks, while any other goes through AutoCutter,
 * which decides letter by letter from char_class. prepare_lines gives the pieces for painting, and
 * insert_cut_marks writes the same cuts back into the text so that they can be edited.
 */
#include "core/split.h"

#include <algorithm>
#include <span>
#include <utility>

#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::painter {
namespace {

constexpr char cut_mark = '|';

struct Range {
  char32_t first;
  char32_t last;
};

// Thai and Lao vowels written after or around their consonant, tone marks and other signs.
constexpr Range marks[] = {{0x0E30, 0x0E33}, {0x0E45, 0x0E45}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
                           {0x0EB0, 0x0EB9}, {0x0EBB, 0x0EBC}, {0x0EC8, 0x0ECD}};
// Vowels written before their consonant.
constexpr Range leading_vowels[] = {{0x0E40, 0x0E44}, {0x0EC0, 0x0EC4}};

bool in(std::span<const Range> ranges, char32_t code) {
  return std::ranges::any_of(ranges, [&](Range range) { return code >= range.first && code <= range.last; });
}

// Makes one pass from left to right. `current_` is the piece still open and `finished_` holds the
// closed ones; the two flags tell whether the next letter may join the open piece. cut() moves the
// result out, so an object serves for one line.
class AutoCutter {
 public:
  explicit AutoCutter(std::u32string_view codes) : codes_(codes) {}

  PieceLine cut() {
    for (std::size_t k = 0; k < codes_.size(); ++k) take(k);
    close();
    return std::move(finished_);
  }

 private:
  void close() {
    if (!current_.empty()) finished_.push_back(std::exchange(current_, {}));
  }
  void start_with(char32_t code) {
    close();
    utf8::append(current_, code);
  }
  bool is_word(std::size_t k) const { return char_class(codes_[k]) == CharClass::word; }

  void take(std::size_t k) {
    const char32_t code = codes_[k];
    switch (char_class(code)) {
      case CharClass::mark:
        // After a space the open piece is empty, so the mark goes back to the last finished one.
        // Only at the start of a line does a mark begin a piece.
        if (!current_.empty() || finished_.empty()) {
          utf8::append(current_, code);
        } else {
          utf8::append(finished_.back(), code);
        }
        after_leading_ = false;
        break;
      case CharClass::leading_vowel:
        // A vowel written first opens the piece and its consonant then joins it: "เพลง" gives
        // "เพ", "ล" and "ง".
        if (after_leading_) {
          utf8::append(current_, code);
        } else {
          start_with(code);
        }
        after_leading_ = true;
        in_word_ = false;
        break;
      case CharClass::space:
        close();
        // White space stays at the end of the piece before it, so no piece consists of white space
        // alone.
        if (!finished_.empty()) utf8::append(finished_.back(), code);
        after_leading_ = in_word_ = false;
        break;
      case CharClass::word:
        if (in_word_) {
          utf8::append(current_, code);
        } else {
          start_with(code);
        }
        in_word_ = true;
        after_leading_ = false;
        break;
      case CharClass::hyphen:
        // A hyphen between two word letters is dropped and becomes a cut: "la-la" gives "la" and
        // "la". Elsewhere it is kept as text.
        if (k > 0 && k + 1 < codes_.size() && is_word(k - 1) && is_word(k + 1)) {
          close();
          in_word_ = false;
        } else {
          utf8::append(current_, code);
        }
        break;
      case CharClass::other:
        // Without a vowel waiting, each such letter or sign starts its own piece, so "hi!" gives
        // "hi" and "!".
        if (after_leading_) {
          utf8::append(current_, code);
        } else {
          start_with(code);
        }
        after_leading_ = in_word_ = false;
        break;
    }
  }

  std::u32string_view codes_;
  std::string current_;
  PieceLine finished_;
  bool after_leading_ = false;
  bool in_word_ = false;
};

// A blank part joins the piece before it, or is dropped if there is none: "| one|two " gives "one"
// and "two".
PieceLine cut_at_marks(std::string_view line) {
  PieceLine pieces;
  for (const auto part : split(line, cut_mark)) {
    if (!is_blank(part)) {
      pieces.emplace_back(pieces.empty() ? trim_start(part) : part);
    } else if (!pieces.empty()) {
      pieces.back() += part;
    }
  }
  if (!pieces.empty()) pieces.back() = std::string(trim_end(pieces.back()));
  return pieces;
}

// A line break at the very end adds no empty line, and a carriage return is removed only before a
// line break.
std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

// The order matters: marks and leading vowels lie inside the Thai and Lao block, and that block
// must be tested before the alphanumeric check, or its consonants could run together as words.
// Apostrophes count as word letters, which keeps "don't" whole.
CharClass char_class(char32_t code) {
  if (in(marks, code)) return CharClass::mark;
  if (in(leading_vowels, code)) return CharClass::leading_vowel;
  if (is_whitespace(code)) return CharClass::space;
  if (code == U'-') return CharClass::hyphen;
  if (code >= 0x0E00 && code <= 0x0EFF) return CharClass::other;
  if (is_alphanumeric(code) || code == U'\'' || code == U'\u2019') return CharClass::word;
  return CharClass::other;
}

PieceLine split_line(std::string_view line) {
  if (line.find(cut_mark) != std::string_view::npos) return cut_at_marks(line);
  const auto codes = utf8::decode(trim(line));
  return AutoCutter(codes).cut();
}

std::vector<PieceLine> prepare_lines(std::string_view text) {
  std::vector<PieceLine> lines;
  for (const auto line : text_lines(text)) {
    if (auto pieces = split_line(line); !pieces.empty()) lines.push_back(std::move(pieces));
  }
  return lines;
}

// Lines that already have a mark stay as they are, and blank lines stay as empty lines, so the
// layout of the verses survives.
std::string insert_cut_marks(std::string_view text) {
  std::vector<std::string> lines;
  for (const auto line : text_lines(text)) {
    if (line.find(cut_mark) != std::string_view::npos) {
      lines.emplace_back(line);
      continue;
    }
    std::vector<std::string> pieces;
    for (const auto& piece : split_line(line)) {
      std::string kept(trim_end(piece));
      // Spaces at a cut shrink to one, which keeps the words apart: "one  two" becomes "one |two".
      if (piece.ends_with(' ')) kept += ' ';
      pieces.push_back(std::move(kept));
    }
    lines.push_back(join(pieces, "|"));
  }
  return join(lines, "\n");
}

}  // namespace zov::painter
