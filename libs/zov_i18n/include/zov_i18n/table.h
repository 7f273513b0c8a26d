// A program's translations, which the build makes from its table files, and the language in use.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zov::i18n {

enum class Language : std::uint8_t { thai, english, lao };

// Parts a translation of a counted text into its singular and plural form.
inline constexpr char form_separator = '|';

struct Row {
  std::string_view thai;
  std::string_view english;
  std::string_view lao;
  // A text that means two things, as "ปิด" (close, and off), has a row for each meaning, named here in a
  // word or two of English; the row without a name gives the text's usual meaning.
  std::string_view meaning = {};
};

class Table {
 public:
  // Of two rows for one text the later counts.
  explicit Table(std::span<const Row> rows);

  std::span<const Row> rows() const { return rows_; }
  const Row* find(std::string_view thai, std::string_view meaning = {}) const;

 private:
  std::span<const Row> rows_;
  std::unordered_map<std::string_view, const Row*> by_text_;
  std::vector<const Row*> with_meaning_;  // few
};

// Decides what `tr` answers from now on. The table must last as long as it is in use.
void use(const Table& table, Language language);

}  // namespace zov::i18n
