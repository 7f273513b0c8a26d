/*
 * Turns a Thai text into the language in use by finding its row in a table that the whole process
 * shares. `use` sets that table and language; until then every lookup gives back the Thai text.
 * Counted texts take the same lookup, then one of the row's forms is picked and `fill` puts the
 * number in.
 */
#include "zov_i18n/tr.h"

#include <algorithm>
#include <atomic>

#include "zov_base/numeric.h"
#include "zov_i18n/table.h"

namespace zov::i18n {
namespace {

std::atomic<const Table*> table_in_use = nullptr;
std::atomic<Language> language_in_use = Language::thai;

}  // namespace

Table::Table(std::span<const Row> rows) : rows_(rows) {
  by_text_.reserve(rows.size());
  for (const Row& row : rows) {
    if (row.meaning.empty()) {
      // Of two rows with one Thai text and no meaning, the later replaces the earlier. Only
      // pointers are kept, so the rows must outlive the table.
      by_text_[row.thai] = &row;
    } else {
      with_meaning_.push_back(&row);
    }
  }
}

const Row* Table::find(std::string_view thai, std::string_view meaning) const {
  if (!meaning.empty()) {
    const auto found = std::ranges::find_if(
        with_meaning_, [&](const Row* row) { return row->thai == thai && row->meaning == meaning; });
    return found == with_meaning_.end() ? nullptr : *found;
  }
  const auto found = by_text_.find(thai);
  return found == by_text_.end() ? nullptr : found->second;
}

void use(const Table& table, Language language) {
  // The table is stored before the language, and `tr` loads them in the opposite order, so a
  // thread that already sees English or Lao never finds a null table.
  table_in_use = &table;
  language_in_use = language;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  std::size_t next_argument = 0;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      pattern.remove_prefix(2);
    } else if (pattern.starts_with('{')) {
      // With no closing brace, `find` gives npos and the name runs to the end of the pattern:
      // "{+1" has the name "+1".
      const auto name = pattern.substr(1, pattern.find('}') - 1);
      // Only an empty name moves the counter, so "{1}{}" with the arguments 1 and 2 gives "21". A
      // name that is not a number takes argument 0.
      const auto index = name.empty() ? next_argument++ : parse_number<std::size_t>(name).value_or(0);
      if (index < arguments.size()) text += arguments.begin()[index];
      // The 2 counts both braces; the minimum covers a pattern that ends before its closing one.
      pattern.remove_prefix(std::min(pattern.size(), name.size() + 2));
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace zov::i18n

std::string_view zov::tr(std::string_view thai) {
  return tr(thai, {});
}

// The result may be a view of the argument itself, so the caller's text must live as long as the
// result is used.
std::string_view zov::tr(std::string_view thai, std::string_view meaning) {
  using i18n::Language;
  const Language language = i18n::language_in_use;
  if (language != Language::english && language != Language::lao) return thai;
  const i18n::Row* const row = i18n::table_in_use.load()->find(thai, meaning);
  if (!row) return thai;
  return language == Language::english ? row->english : row->lao;
}

std::string zov::trn(std::string_view thai, std::int64_t count) {
  const std::string_view forms = tr(thai);
  // "{} file|{} files" gives "{} file" for 1 and "{} files" for any other count, 0 and -1
  // included. A text without the separator serves every count.
  const auto split = forms.find(i18n::form_separator);
  const std::string_view form = split == forms.npos ? forms
                                : count == 1        ? forms.substr(0, split)
                                                    : forms.substr(split + 1);
  return i18n::fill(form, {fmt::format("{}", count)});
}
