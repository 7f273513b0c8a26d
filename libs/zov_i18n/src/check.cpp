/*
 * Checks translation rows against each other and scans C++ source for literals that need a row or
 * reach the host untranslated. A single pass of the scanner fills both result lists, and each
 * public function for source texts keeps one of them. The scanner eats `rest_` from the front
 * while tracking the open calls, so what it decides about a literal depends on the tokens before
 * it. Marks in comments are gathered on the way and applied only at the end.
 */
#include "zov_i18n/check.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "zov_base/text.h"

namespace zov::i18n {
namespace {

// The Thai block, U+0E00 to U+0E7F, by the first two of its three bytes.
bool has_thai(std::string_view text) {
  return contains(text, "\xE0\xB8") || contains(text, "\xE0\xB9");
}

// Lists the placeholders in order, each without its closing brace: "{} of {1}" gives "{" and "{1".
// Searching on from open + 2 steps over both braces of "{{". When no "}" follows, the length is
// larger than what is left and `substr` stops at the end of the text.
std::vector<std::string_view> placeholders(std::string_view text) {
  std::vector<std::string_view> found;
  for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 2)) {
    if (!text.substr(open).starts_with("{{")) found.push_back(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

// The placeholders must match in their order too. With none wanted, the translation is not split,
// since "|" is then an ordinary character.
bool each_form_has(std::string_view translation, const std::vector<std::string_view>& wanted) {
  if (wanted.empty()) return placeholders(translation).empty();
  return std::ranges::all_of(split(translation, form_separator),
                             [&](std::string_view form) { return placeholders(form) == wanted; });
}

// A letter outside the placeholders: "{}: {}" says nothing in any language.
bool has_words(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '{') {
      // Moves to the closing brace, or to the end when there is none, which ends the loop.
      at = std::min(text.find('}', at), text.size());
    } else if (is_ascii_letter(text[at])) {
      return true;
    }
  }
  return false;
}

// One literal can stand in both lists: a Thai pattern that is filled within `fail` needs a row and
// is a reason as well.
struct Scanned {
  std::vector<SourceText> texts;  // those that need a row
  std::vector<UntoldReason> reasons;
};

// Knows just enough C++ to tell string literals from comments, characters and numbers, and which calls'
// brackets a literal stands in.
class LiteralScanner {
 public:
  explicit LiteralScanner(std::string_view source) : source_(source), rest_(source) {}

  Scanned scan() {
    Scanned found;
    for (skip_blanks(); !rest_.empty(); skip_blanks()) {
      if (rest_.starts_with('"')) {
        const int line = line_number();
        // The callee is set only when the literal comes right after the bracket: in `trf("a",
        // "b")` it is `trf` for "a" and empty for "b". Of a qualified name the last part counts,
        // so `fmt::format(` gives `format`.
        const auto callee = std::exchange(callee_, {});
        auto text = joined_literals();
        const bool counted = callee == "trn";
        const bool wanted =
            callee == "tr" || callee == "trf" || counted || (has_thai(text) && callee != "verbatim");
        // What goes through the catalogue has a row, which the texts' check sees to.
        const bool english = !has_thai(text) && has_words(text) && !within("verbatim") && !wanted;
        const bool filled_first =
            has_thai(text) && !placeholders(text).empty() && (callee == "fail" || callee == "format");
        // This must come before the text is moved into `texts` below, as the reason keeps its own
        // copy.
        if (within_reason() && (english || filled_first)) found.reasons.push_back({text, line, filled_first});
        std::string meaning = callee == "tr" ? meaning_after() : std::string();
        if (wanted) found.texts.push_back({std::move(text), line, counted, std::move(meaning)});
      } else {
        skip_token();
      }
    }
    // Waits until the whole source is read, because a mark at the end of a literal's own line is
    // met after the literal.
    std::erase_if(found.reasons, [&](const UntoldReason& reason) { return untold(reason.line); });
    return found;
  }

 private:
  // Works because `rest_` is always a tail of `source_`, so the newlines between their starts are
  // those already passed. Replacing `rest_` with a view of other memory would break this.
  int line_number() const { return 1 + static_cast<int>(std::count(source_.data(), rest_.data(), '\n')); }

  // When `end` does not occur, everything left is dropped, so an unclosed comment ends the scan.
  void skip_past(std::string_view end) {
    const auto at = rest_.find(end);
    rest_.remove_prefix(at == rest_.npos ? rest_.size() : at + end.size());
  }

  void skip_blanks() {
    while (!rest_.empty()) {
      if (rest_.starts_with("//")) {
        // The line is noted before the comment is skipped, while `rest_` still starts on it. Only
        // `//` comments are searched for the mark.
        if (contains(rest_.substr(0, rest_.find('\n')), untold_reason_mark))
          untold_lines_.insert(line_number());
        skip_past("\n");
      } else if (rest_.starts_with("/*")) {
        skip_past("*/");
      } else if (rest_.front() == ' ' || rest_.front() == '\n' || rest_.front() == '\r') {
        rest_.remove_prefix(1);
      } else {
        return;
      }
    }
  }

  // Takes at least one character whenever `rest_` is not empty, which keeps the loop in `scan`
  // moving. Callers must not pass an empty rest, as `take_word` looks at its first character.
  void skip_token() {
    const auto word = take_word();
    callee_ = {};
    // Without this case a quote within the raw text would be taken for the start or end of an
    // ordinary literal.
    if (word == "R" && rest_.starts_with("\"(")) {
      skip_past(")\"");
    } else if (!word.empty() && rest_.starts_with('(')) {
      callee_ = word;
      calls_.push_back(word);
      rest_.remove_prefix(1);
    } else if (word.empty() && rest_.starts_with('\'')) {
      // The text is thrown away; reading it keeps a character such as '"' from opening a literal.
      take_quoted();
    } else if (word.empty()) {
      // A bare bracket, as in `if (`, is pushed with an empty name so that its closing bracket
      // does not pop an enclosing call. A closing bracket with nothing open is ignored.
      if (rest_.front() == '(') calls_.emplace_back();
      if (rest_.front() == ')' && !calls_.empty()) calls_.pop_back();
      rest_.remove_prefix(1);
    }
  }

  // Looks at any depth, so the literal in `fail(fmt::format("..."))` is within both calls.
  bool within(std::string_view call) const { return std::ranges::find(calls_, call) != calls_.end(); }

  // Within a call that makes a reason or hands a text to a toast.
  bool within_reason() const {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"fail", "notify", "notify_error",
                                                                       "report_error", "report_failure"},
                               [&](std::string_view call) { return within(call); });
  }

  // A mark covers its own line and the lines after it up to the next blank one.
  bool untold(int line) const {
    const auto lines = split_lines(source_);
    for (int at = line; at >= 1 && at <= static_cast<int>(lines.size()); --at) {
      if (untold_lines_.contains(at)) return true;
      if (lines[at - 1].find_first_not_of(" \t\r") == std::string_view::npos) return false;
    }
    return false;
  }

  // A name, or a number with its digit separators.
  std::string_view take_word() {
    // An apostrophe belongs to the word only in a number, so that 1'000 does not seem to open a
    // character literal.
    const bool is_number = is_ascii_digit(rest_.front());
    const auto end = std::ranges::find_if_not(rest_, [&](char c) {
      return is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || (is_number && c == '\'');
    });
    const auto word = rest_.substr(0, end - rest_.begin());
    rest_.remove_prefix(word.size());
    return word;
  }

  // Reads up to the quote that `rest_` starts with, single or double. After a backslash `at` moves
  // on to the next character, so an escaped quote does not end the text; apart from `\n` and `\t`
  // that character is added as it is.
  std::string take_quoted() {
    std::string text;
    std::size_t at = 1;
    for (; at < rest_.size() && rest_[at] != rest_.front(); ++at) {
      const bool escaped = rest_[at] == '\\' && at + 1 < rest_.size();
      const char c = rest_[escaped ? ++at : at];
      text += escaped && c == 'n' ? '\n' : escaped && c == 't' ? '\t' : c;
    }
    // For a literal that is never closed `at` is already the size, and one more would be past the
    // end.
    rest_.remove_prefix(std::min(at + 1, rest_.size()));
    return text;
  }

  // `tr("ปิด", "off")`: the literal that follows a comma.
  std::string meaning_after() {
    // The literals before were read together with the blanks after them, so a comma, if there is
    // one, is next.
    if (!rest_.starts_with(',')) return {};
    rest_.remove_prefix(1);
    skip_blanks();
    return rest_.starts_with('"') ? joined_literals() : std::string();
  }

  // Joins adjacent literals as the language does: "a" "b" gives "ab", even with line breaks or
  // comments between them.
  std::string joined_literals() {
    std::string text;
    for (; rest_.starts_with('"'); skip_blanks()) text += take_quoted();
    return text;
  }

  // The views below point into this text, so it must outlive the scanner. The results hold copies
  // and do not depend on it.
  std::string_view source_;
  std::string_view rest_;
  std::string_view callee_;              // the function whose bracket was the last token
  std::vector<std::string_view> calls_;  // the calls whose brackets are open, innermost last
  std::set<int> untold_lines_;
};

}  // namespace

bool has_forms(const Row& row) {
  return !placeholders(row.thai).empty() && (contains(row.english, std::string_view(&form_separator, 1)) ||
                                             contains(row.lao, std::string_view(&form_separator, 1)));
}

std::vector<std::string> table_faults(const Table& table) {
  std::vector<std::string> faults;
  for (const Row& row : table.rows()) {
    // Adds a message when the condition fails and goes on, so one row can give several faults.
    const auto require = [&](bool holds, std::string_view fault) {
      if (!holds) faults.push_back(fmt::format("{}: \"{}\"", fault, row.thai));
    };
    require(!row.english.empty() && !row.lao.empty(), "a column is missing");
    require(!has_thai(row.english) && !has_thai(row.lao), "a translation has Thai letters");
    const auto wanted = placeholders(row.thai);
    require(each_form_has(row.english, wanted) && each_form_has(row.lao, wanted), "the placeholders differ");
    require(!has_forms(row) || (split(row.english, form_separator).size() <= 2 &&
                                split(row.lao, form_separator).size() <= 2),
            "a translation has more than two forms");
    // Of two rows with the same text and meaning `find` answers the later, so it is the earlier
    // one that is reported when their English differs.
    require(table.find(row.thai, row.meaning)->english == row.english,
            "another row translates this differently");
  }
  return faults;
}

std::vector<SourceText> texts_to_translate(std::string_view source) {
  // The mark exempts the file as a whole, before any scanning.
  if (contains(source, verbatim_file_mark)) return {};
  return LiteralScanner(source).scan().texts;
}

// The mark for a whole file has no effect here; reasons are exempted only line by line.
std::vector<UntoldReason> untranslated_reasons(std::string_view source) {
  return LiteralScanner(source).scan().reasons;
}

}  // namespace zov::i18n
